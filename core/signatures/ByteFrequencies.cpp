#include "core/signatures/ByteFrequencies.h"

#include <algorithm>
#include <bit>

namespace velmor {
namespace {

constexpr std::size_t sampleCount = 64;
constexpr std::size_t sampleSize = 256;

} // namespace

ByteFrequencies::ByteFrequencies(std::span<const std::byte> code) {
    // None is 0: a byte that the sample lacks is rare, not impossible.
    std::array<std::uint32_t, 256> counts;
    counts.fill(1);
    const std::size_t stride = std::max(code.size() / sampleCount, sampleSize);
    std::uint32_t total = counts.size();
    for (std::size_t start = 0; start < code.size(); start += stride) {
        for (const std::byte byte : code.subspan(start, std::min(sampleSize, code.size() - start))) {
            ++counts[std::to_integer<std::size_t>(byte)];
            ++total;
        }
    }
    for (std::size_t high = 0; high < 16; ++high) {
        for (std::size_t part = 0; part < 2; ++part) {
            auto& shares = lowSets_[high][part];
            shares[0] = 0;
            for (unsigned set = 1; set < 256; ++set) {
                const auto low = part * 8 + static_cast<std::size_t>(std::countr_zero(set));
                shares[set] =
                    shares[set & (set - 1)] + static_cast<float>(counts[high * 16 + low]) / static_cast<float>(total);
            }
        }
    }
}

float ByteFrequencies::share(HalfByteSets sets) const {
    float sum = 0;
    for (unsigned rest = sets.high; rest != 0; rest &= rest - 1) {
        const auto& lowSets = lowSets_[std::countr_zero(rest)];
        sum += lowSets[0][sets.low & 0xFF] + lowSets[1][sets.low >> 8];
    }
    return sum;
}

float ByteFrequencies::share(const AnchorSets& sets) const {
    float product = 1;
    for (const HalfByteSets cell : sets) {
        product *= share(cell);
    }
    return product;
}

} // namespace velmor
