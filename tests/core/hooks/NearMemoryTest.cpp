#include "core/hooks/NearMemory.h"

#include "core/platform/Memory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace velmor {
namespace {

constexpr std::uintptr_t pageMask = ~std::uintptr_t{4095};

std::uintptr_t number(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address);
}
std::uintptr_t pageOf(const void* address) {
    return number(address) & pageMask;
}

const void* const codeSite = reinterpret_cast<const void*>(&allocateNear);

TEST(NearMemoryTest, SlotsAreApartAndWithinReachOfTheSite) {
    std::vector<void*> slots;
    std::set<std::uintptr_t> pages;
    for (int i = 0; i < 63; ++i) {
        auto* const slot = allocateNear(codeSite);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(number(slot) % 64, 0u);
        std::memset(slot, i, 64);
        const auto distance = static_cast<std::int64_t>(number(slot) - number(codeSite));
        EXPECT_EQ(distance, static_cast<std::int32_t>(distance));
        slots.push_back(slot);
        pages.insert(pageOf(slot));
    }
    EXPECT_EQ(pages.size(), 1u);
    slots.push_back(allocateNear(codeSite));
    pages.insert(pageOf(slots.back()));
    EXPECT_EQ(pages.size(), 2u) << "the 64th opens a second block";
    EXPECT_EQ(static_cast<unsigned char*>(slots[5])[63], 5);

    freeNear(slots[20]);
    slots[20] = allocateNear(codeSite);
    EXPECT_TRUE(pages.contains(pageOf(slots[20]))) << "a free slot comes before a new block";
    for (auto* const slot : slots) {
        freeNear(slot);
    }
    for (const auto page : pages) {
        EXPECT_FALSE(isReadable(reinterpret_cast<void*>(page), 1));
    }
}

TEST(NearMemoryTest, SitesFarFromEachOtherNeverShareABlock) {
    const auto middle = number(codeSite);
    std::vector<void*> slots;
    for (const auto site : {middle, middle + 0x8000'0000, middle + 0x1'0000'0000}) {
        auto* const slot = allocateNear(reinterpret_cast<void*>(site));
        ASSERT_NE(slot, nullptr);
        EXPECT_LE(std::max(number(slot), site) - std::min(number(slot), site), 0x4000'0000u);
        for (const auto* other : slots) {
            EXPECT_NE(pageOf(slot), pageOf(other));
        }
        slots.push_back(slot);
    }
    for (auto* const slot : slots) {
        freeNear(slot);
    }
}

TEST(NearMemoryTest, EdgesOfTheAddressSpace) {
    EXPECT_EQ(allocateNear(nullptr), nullptr);
    EXPECT_EQ(allocateNear(reinterpret_cast<void*>(highestApplicationAddress() + 0x10'0000'0000)), nullptr);
    auto* const low = allocateNear(reinterpret_cast<void*>(8));
    ASSERT_NE(low, nullptr);
    EXPECT_GE(number(low), lowestApplicationAddress());
    freeNear(low);
    freeNear(nullptr);
    int notOurs = 3;
    freeNear(&notOurs);
    EXPECT_EQ(notOurs, 3);
}

} // namespace
} // namespace velmor
