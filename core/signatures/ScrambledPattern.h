#pragma once

#include "core/signatures/Pattern.h"

#include <vector>

namespace velmor {

/// A pattern as the library holds it: each cell XORed with a key stream of the pattern's own, so that neither a
/// pattern nor the bytes that all of them share can be seen in the file.
class ScrambledPattern {
public:
    // NOLINTNEXTLINE: a table of patterns reads best when they convert on their own
    consteval ScrambledPattern(const Pattern& pattern) : size_(static_cast<std::uint32_t>(pattern.size())) {
        for (std::size_t i = 0; i < size_; ++i) {
            seed_ = (seed_ ^ pattern[i]) * 0x01000193;
        }
        KeyStream key(seed_);
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            cells_[i] = static_cast<Cell>((i < size_ ? pattern[i] : wildcardCell) ^ key.next());
        }
    }

    /// The plain cells, built anew on each call.
    [[nodiscard]] std::vector<Cell> cells() const {
        // Read as volatile: the compiler would otherwise follow the key while it compiles and store the plain cells.
        KeyStream key(*const_cast<const volatile std::uint32_t*>(&seed_));
        std::vector<Cell> plain(cells_.begin(), cells_.begin() + size_);
        for (Cell& cell : plain) {
            cell = static_cast<Cell>(cell ^ key.next());
        }
        return plain;
    }

private:
    /// Xorshift with 32 bits of state, of which the upper half is given out.
    class KeyStream {
    public:
        explicit constexpr KeyStream(std::uint32_t seed) : state_(seed | 1) {}

        constexpr std::uint32_t next() {
            state_ ^= state_ << 13;
            state_ ^= state_ >> 17;
            state_ ^= state_ << 5;
            return state_ >> 16;
        }

    private:
        std::uint32_t state_;
    };

    std::uint32_t seed_ = 0x811C9DC5;
    std::uint32_t size_;
    std::array<Cell, Pattern::maxCells> cells_{};
};

} // namespace velmor
