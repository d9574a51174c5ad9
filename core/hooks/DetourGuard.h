#pragma once

#include "core/platform/ThreadControl.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace velmor {

/// Stands first in every detour, and in whatever else the game calls of ours: while one lives, the library stays.
///
///     float detourFov(void* self) {
///         const DetourGuard guard;
///         ...
///     }
///
/// It has to be the first object of the function, so that it goes last. Guards of one thread may nest, and an exception
/// may pass them.
///
/// A counter that all threads share would cost more than the rest of an idle detour, so each thread counts in a slot of
/// its own, found by its token, with plain loads and stores. Only threads that find all slots taken share a counter.
class DetourGuard {
public:
    DetourGuard() {
        const auto token = threadToken();
        slot_ = &slots_[firstIndex(token)];
        if (slot_->owner.load(std::memory_order_relaxed) != token) [[unlikely]] {
            slot_ = findSlot(token);
            if (slot_ == nullptr) {
                shared_.fetch_add(1, std::memory_order_relaxed);
                return;
            }
        }
        outside_ = slot_->depth.load(std::memory_order_relaxed);
        slot_->depth.store(outside_ + 1, std::memory_order_relaxed);
    }
    DetourGuard(const DetourGuard&) = delete;
    DetourGuard& operator=(const DetourGuard&) = delete;
    ~DetourGuard() {
        if (slot_ != nullptr) [[likely]] {
            slot_->depth.store(outside_, std::memory_order_release);
        } else {
            shared_.fetch_sub(1, std::memory_order_release);
        }
    }

    /// True if a guard lives on any thread. Exact for threads that stand still; a hint for the others. What happened
    /// under guards that are gone happened before this call.
    [[nodiscard]] static bool anyAlive();
    /// The same without that order, for a moment when threads are held.
    [[nodiscard]] static bool anyAliveWhileHeld();

private:
    struct alignas(64) Slot {
        std::atomic<std::uintptr_t>
            owner; ///< 0: nobody's yet. Never given up: a later thread of that token goes on with it.
        std::atomic<int> depth;
    };

    static constexpr std::size_t slotCount = 256;

    /// Tokens are addresses, a multiple of some pages apart.
    static std::size_t firstIndex(std::uintptr_t token) { return token / 4096 % slotCount; }
    /// Null if all are taken.
    static Slot* findSlot(std::uintptr_t token);

    static constinit Slot slots_[slotCount];
    static constinit std::atomic<int> shared_; ///< Guards of threads without a slot.

    Slot* slot_;    ///< Null: counted in `shared_`.
    int outside_{}; ///< What the slot said before. Putting it back is quicker than counting down again.
};

} // namespace velmor
