#pragma once

#include "core/signatures/Cell.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace velmor {

/// A byte pattern as it is written down, such as `Pattern("E8 ? ? ? ? 0F 1F 84 00").tag(hash)`. It exists only while
/// the client is compiled: a mistake in one is an error of the compiler, and no text of it reaches the library.
class Pattern {
public:
    static constexpr std::size_t maxCells = 32;

    /// Bytes in hexadecimal and wildcards (`?`), with one space between two of them.
    explicit consteval Pattern(std::string_view text) {
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == '?') {
                append(wildcardCell);
                ++at;
            } else {
                append(fixedCell(static_cast<std::uint8_t>(digit(text.at(at)) << 4 | digit(text.at(at + 1)))));
                at += 2;
            }
            if (at < text.size() && text[at] != ' ') {
                throw std::invalid_argument("a space is missing");
            }
        }
    }

    /// This pattern with the four bytes of `value` behind it, lowest first.
    [[nodiscard]] consteval Pattern tag(std::uint32_t value) const {
        Pattern tagged = *this;
        for (int shift = 0; shift < 32; shift += 8) {
            tagged.append(fixedCell(static_cast<std::uint8_t>(value >> shift)));
        }
        return tagged;
    }

    [[nodiscard]] constexpr std::size_t size() const { return size_; }
    [[nodiscard]] constexpr Cell operator[](std::size_t index) const { return cells_[index]; }

private:
    constexpr void append(Cell cell) { cells_.at(size_++) = cell; }

    static constexpr int digit(char character) {
        const auto value = std::string_view("0123456789ABCDEF").find(character);
        return value < 16 ? static_cast<int>(value) : throw std::invalid_argument("not a hexadecimal digit");
    }

    std::array<Cell, maxCells> cells_{};
    std::size_t size_ = 0;
};

} // namespace velmor
