#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmor {

/// One byte of a pattern: the value in the low byte, the mask in the high byte. A byte `b` of the code matches when
/// `(b & mask) == value`. Mask 0xFF is a fixed byte; mask 0 is a wildcard, with the value 0.
using Cell = std::uint16_t;

inline constexpr Cell wildcardCell = 0;

constexpr Cell maskedCell(std::uint8_t value, std::uint8_t mask) {
    return static_cast<Cell>(value | mask << 8);
}
constexpr Cell fixedCell(std::uint8_t value) {
    return maskedCell(value, 0xFF);
}

constexpr std::uint8_t valueOf(Cell cell) {
    return static_cast<std::uint8_t>(cell);
}
constexpr std::uint8_t maskOf(Cell cell) {
    return static_cast<std::uint8_t>(cell >> 8);
}
constexpr bool isFixed(Cell cell) {
    return maskOf(cell) == 0xFF;
}

/// Whether the code at `at` matches all of `cells`. As many bytes as there are cells must be readable.
constexpr bool matchesAt(const std::byte* at, std::span<const Cell> cells) {
    for (const Cell cell : cells) {
        if ((std::to_integer<std::uint8_t>(*at++) & maskOf(cell)) != valueOf(cell)) {
            return false;
        }
    }
    return true;
}

} // namespace velmor
