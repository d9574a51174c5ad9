#include "core/host/SlimeChunk.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace velmor {
namespace {

TEST(SlimeChunkTest, FollowsTheStandardGenerator) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    int slimy = 0;
    const auto check = [&](std::int32_t x, std::int32_t z) {
        std::mt19937 generator(static_cast<std::uint32_t>(x) * 0x1F1F1F1FU ^ static_cast<std::uint32_t>(z));
        const bool expected = generator() % 10 == 0;
        ASSERT_EQ(isSlimeChunk(x, z), expected) << x << ", " << z;
        slimy += expected ? 1 : 0;
    };
    for (std::int32_t x = -50; x < 50; ++x) {
        for (std::int32_t z = -50; z < 50; ++z) {
            check(x, z);
        }
        for (const std::int32_t z : {lowest, -2'000'000'000, -1'875'000, 1'874'999, highest}) {
            check(x, z);
            check(z, x);
        }
    }
    EXPECT_NEAR(slimy, 1100, 150) << "about each tenth";
    EXPECT_FALSE(isSlimeChunk(0, 0)) << "the seed 0 gives 2357136044";
}

} // namespace
} // namespace velmor
