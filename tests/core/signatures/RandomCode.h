#pragma once

#include "core/signatures/Cell.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

namespace velmor {

using Code = std::vector<std::byte>;
using Cells = std::vector<Cell>;

/// Cells in hexadecimal, with `?` for a half byte or, alone, a byte that may be any: "48 ? 8B 0? ?5".
inline Cells cellsOf(std::string_view text) {
    Cells cells;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(' '));
        unsigned value = 0;
        unsigned mask = 0;
        for (const char character : word) {
            const auto half = std::string_view("0123456789ABCDEF").find(character);
            value = value << 4 | (half < 16 ? static_cast<unsigned>(half) : 0);
            mask = mask << 4 | (half < 16 ? 0xF : 0);
        }
        cells.push_back(maskedCell(static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(mask)));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return cells;
}

/// Few different bytes, as in real code, so that parts of a pattern match in many places.
inline Code randomCode(std::mt19937& random, std::size_t size) {
    constexpr std::uint8_t common[] = {0x48, 0x8B, 0x0F, 0x00, 0x89, 0xE8, 0xFF, 0xCC};
    Code code(size);
    for (std::byte& byte : code) {
        byte = static_cast<std::byte>(random() % 4 == 0 ? random() : common[random() % std::size(common)]);
    }
    return code;
}

/// A pattern of some bytes of the code. One in eight has a cell that is likely not to match.
inline Cells randomPattern(std::mt19937& random, std::span<const std::byte> code, std::size_t length) {
    constexpr std::uint8_t masks[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xF0, 0x0F, 0x24};
    const bool withoutPairs = random() % 8 == 0;
    const std::size_t start = random() % (code.size() - length + 1);
    Cells cells;
    for (std::size_t i = 0; i < length; ++i) {
        std::uint8_t mask = masks[random() % std::size(masks)];
        if (withoutPairs && !cells.empty() && isFixed(cells.back())) {
            mask &= 0xF0;
        }
        cells.push_back(maskedCell(std::to_integer<std::uint8_t>(code[start + i]) & mask, mask));
    }
    if (random() % 8 == 0) {
        cells[random() % length] = fixedCell(static_cast<std::uint8_t>(random()));
    }
    return cells;
}

} // namespace velmor
