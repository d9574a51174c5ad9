#include "core/host/SlimeChunk.h"

namespace velmor {
namespace {

/// The first output of a Mersenne Twister (MT19937) with that seed. Of its 624 words that output needs three, the last
/// of which is number 397: a small part of the work of std::mt19937, and maps ask for hundreds of chunks.
std::uint32_t firstOutput(std::uint32_t seed) {
    constexpr std::uint32_t farWord = 397;
    std::uint32_t second = 0;
    std::uint32_t word = seed;
    for (std::uint32_t i = 1; i <= farWord; ++i) {
        word = (word ^ word >> 30) * 1812433253U + i;
        second = i == 1 ? word : second;
    }
    const std::uint32_t joined = (seed & 0x80000000U) | (second & 0x7FFFFFFFU);
    std::uint32_t output = word ^ joined >> 1 ^ ((second & 1) != 0 ? 0x9908B0DFU : 0);
    output ^= output >> 11;
    output ^= output << 7 & 0x9D2C5680U;
    output ^= output << 15 & 0xEFC60000U;
    return output ^ output >> 18;
}

} // namespace

bool isSlimeChunk(std::int32_t chunkX, std::int32_t chunkZ) {
    const std::uint32_t seed = static_cast<std::uint32_t>(chunkX) * 0x1F1F1F1FU ^ static_cast<std::uint32_t>(chunkZ);
    return firstOutput(seed) % 10 == 0;
}

} // namespace velmor
