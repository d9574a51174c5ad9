#include "core/hooks/DetourGuard.h"

namespace velmor {
namespace {

/// std::atomic's own load isn't plain code.
VELMOR_PLAIN_CODE int plainLoad(const std::atomic<int>& count) {
    static_assert(sizeof count == sizeof(int));
    return *reinterpret_cast<const volatile int*>(&count);
}

} // namespace

constinit DetourGuard::Slot DetourGuard::slots_[slotCount]{};
constinit std::atomic<int> DetourGuard::shared_{0};

bool DetourGuard::anyAlive() {
    bool any = shared_.load(std::memory_order_acquire) != 0;
    for (const auto& slot : slots_) {
        any |= slot.depth.load(std::memory_order_acquire) != 0;
    }
    return any;
}

VELMOR_PLAIN_CODE bool DetourGuard::anyAliveWhileHeld() {
    bool any = plainLoad(shared_) != 0;
    for (const auto& slot : slots_) {
        any |= plainLoad(slot.depth) != 0;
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
