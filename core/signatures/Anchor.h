#pragma once

#include "core/signatures/Cell.h"

#include <array>
#include <cstddef>

namespace velmor {

/// Cells side by side in a pattern, by which it is looked for.
inline constexpr std::size_t anchorSize = 4;
using Anchor = std::span<const Cell, anchorSize>;

/// The filter looks at the first of them only: to look at the last one too would cost more than it saves.
inline constexpr std::size_t filteredCells = 3;

/// The bytes that a cell, or several, accept, as sets of half bytes: bit n stands for the half byte n. For one cell a
/// byte is accepted exactly when both of its halves are in the sets; for several the sets accept some bytes more.
struct HalfByteSets {
    std::uint16_t low = 0;
    std::uint16_t high = 0;

    constexpr HalfByteSets& operator|=(HalfByteSets other) {
        low |= other.low;
        high |= other.high;
        return *this;
    }
};

/// What each filtered cell of an anchor accepts, or of several anchors together.
using AnchorSets = std::array<HalfByteSets, filteredCells>;

constexpr HalfByteSets halfByteSets(Cell cell) {
    HalfByteSets sets;
    for (unsigned half = 0; half < 16; ++half) {
        if ((half & maskOf(cell) & 0x0F) == (valueOf(cell) & 0x0F)) {
            sets.low |= static_cast<std::uint16_t>(1u << half);
        }
        if ((half << 4 & maskOf(cell) & 0xF0) == (valueOf(cell) & 0xF0)) {
            sets.high |= static_cast<std::uint16_t>(1u << half);
        }
    }
    return sets;
}

constexpr AnchorSets anchorSets(Anchor anchor) {
    AnchorSets sets;
    for (std::size_t i = 0; i < filteredCells; ++i) {
        sets[i] = halfByteSets(anchor[i]);
    }
    return sets;
}

constexpr AnchorSets operator|(AnchorSets sets, const AnchorSets& others) {
    for (std::size_t i = 0; i < filteredCells; ++i) {
        sets[i] |= others[i];
    }
    return sets;
}

} // namespace velmor
