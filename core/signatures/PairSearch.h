#pragma once

#include <cstddef>
#include <cstdint>

namespace velmor {

/// Two bytes that stand side by side in the code.
struct BytePair {
    std::uint8_t first;
    std::uint8_t second;
};

/// A block of code in which a pair starts: bit i of `positions` is set where it starts at `block + i`.
struct PairHits {
    const std::byte* block;
    std::uint64_t positions;
};

/// The first block at or behind `from` in which `pair` starts; `positions` is 0, and `block` the first one not looked
/// at, if it starts in none. Only whole blocks that end at or before `to` are looked at. `from` is aligned to the size
/// of a block. One byte behind `to` is read too. The processor must offer what the name says.
using PairSearch = PairHits(const std::byte* from, const std::byte* to, BytePair pair);

PairSearch findPairSse2;   ///< Blocks of 16 bytes.
PairSearch findPairAvx2;   ///< Blocks of 32 bytes.
PairSearch findPairAvx512; ///< Blocks of 64 bytes; AVX-512 F and BW.

} // namespace velmor
