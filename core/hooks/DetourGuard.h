#pragma once

#include "core/platform/ThreadControl.h"

#include <array>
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
/// its own, found by its token, with plain loads and stores. Only threads that find all slots taken share one.
class DetourGuard {
public:
    DetourGuard() : slot_{slotOfThisThread()} {
        if (slot_ == &shared_) {
            slot_->depth.fetch_add(1, std::memory_order_relaxed);
        } else {
            slot_->depth.store(slot_->depth.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        }
    }
    DetourGuard(const DetourGuard&) = delete;
    DetourGuard& operator=(const DetourGuard&) = delete;
    ~DetourGuard() {
        if (slot_ == &shared_) {
            slot_->depth.fetch_sub(1, std::memory_order_relaxed);
        } else {
            slot_->depth.store(slot_->depth.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
        }
    }

    /// True if a guard lives on any thread. Exact for threads that stand still; a hint for the others.
    [[nodiscard]] static bool anyAlive();

private:
    struct alignas(64) Slot {
        std::atomic<std::uintptr_t>
            owner; ///< 0: nobody's yet. Never given up: a later thread of that token goes on with it.
        std::atomic<std::intptr_t> depth;
    };

    static constexpr std::size_t slotCount = 256;

    static std::size_t firstIndex(std::uintptr_t token) { return token * std::uintptr_t{0x9e3779b97f4a7c15} >> 56; }
    static Slot* slotOfThisThread() {
        const auto token = threadToken();
        Slot* const slot = &slots_[firstIndex(token)];
        return slot->owner.load(std::memory_order_relaxed) == token ? slot : findSlot(token);
    }
    static Slot* findSlot(std::uintptr_t token);

    static constinit std::array<Slot, slotCount> slots_;
    static constinit Slot shared_;

    Slot* slot_;
};

} // namespace velmor
