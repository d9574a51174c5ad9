#include "core/hooks/DetourGuard.h"

#include <algorithm>

namespace velmor {

constinit std::array<DetourGuard::Slot, DetourGuard::slotCount> DetourGuard::slots_{};
constinit DetourGuard::Slot DetourGuard::shared_{};

bool DetourGuard::anyAlive() {
    return shared_.depth.load(std::memory_order_relaxed) != 0 ||
           std::any_of(slots_.begin(), slots_.end(),
                       [](const Slot& slot) { return slot.depth.load(std::memory_order_relaxed) != 0; });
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
    return &shared_;
}

} // namespace velmor
