#include "core/hooks/DetourGuard.h"

namespace velmor {

constinit std::array<DetourGuard::Slot, DetourGuard::slotCount> DetourGuard::slots_{};
constinit std::atomic<int> DetourGuard::shared_{0};

bool DetourGuard::anyAlive(std::memory_order order) {
    bool any = shared_.load(order) != 0;
    for (const auto& slot : slots_) {
        any |= slot.depth.load(order) != 0;
    }
    return any;
}

DetourGuard::Slot* DetourGuard::findSlot(std::uintptr_t token) {
    for (std::size_t i = 0; i < slotCount; ++i) {
        auto& slot = slots_[(firstIndex(token) + i) % slotCount];
        std::uintptr_t owner = slot.owner.load(std::memory_order_relaxed);
        if (owner == 0) {
            // On failure `owner` is who was quicker.
            slot.owner.compare_exchange_strong(owner, token, std::memory_order_relaxed);
            owner = owner == 0 ? token : owner;
        }
        if (owner == token) {
            return &slot;
        }
    }
    return nullptr;
}

} // namespace velmor
