#pragma once

#include "modules/EventSlots.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace velmor {

/// Up to 64 modules that follow each other in the order of the walks. Bit n of every mask stands for the n-th of them.
struct ModuleBlock {
    static constexpr std::size_t capacity = 64;

    [[nodiscard]] std::uint64_t overriding(EventSlot slot) const { return overriders[static_cast<std::size_t>(slot)]; }
    /// Those whose gate may be open now: all that are on, and those that have to be asked.
    [[nodiscard]] std::uint64_t candidates() const {
        return enabled.load(std::memory_order_relaxed) | overriding(EventSlot::Gate);
    }

    /// The switches of the modules themselves, see EnabledFlag.
    std::atomic<std::uint64_t> enabled{};
    std::uint64_t occupied{};
    std::array<std::uint64_t, static_cast<std::size_t>(EventSlot::Count)> overriders{};
    std::array<Module*, capacity> modules{};
};

} // namespace velmor
