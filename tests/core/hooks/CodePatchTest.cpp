#include "core/hooks/CodePatch.h"

#include "core/platform/Memory.h"
#include "tests/core/hooks/Targets.h"

#include <array>
#include <gtest/gtest.h>
#include <sys/mman.h>

namespace velmor {
namespace {

TEST(CodePatchTest, ReachesAcrossPagesOfDifferentAccess) {
    auto* const pages = static_cast<std::byte*>(
        mmap(nullptr, 2 * pageSize(), PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_EQ(mprotect(pages + pageSize(), pageSize(), PROT_NONE), 0);
    noOpCode(pages + pageSize() - 4, 8);
    std::array<unsigned char, 8> bytes{};
    readCode(pages + pageSize() - 4, bytes.data(), bytes.size());
    EXPECT_EQ(bytes[7], 0x90);
    EXPECT_TRUE(isReadable(pages, pageSize()));
    EXPECT_FALSE(isReadable(pages + pageSize() - 4, 8)) << "each page has its own access back";
    munmap(pages, 2 * pageSize());
}

TEST(CodePatchTest, NullAndUnmappedPlacesDoNothing) {
    std::array<unsigned char, 4> bytes{1, 2, 3, 4};
    void* const places[] = {nullptr, reinterpret_cast<void*>(0x10)};
    for (void* const place : places) {
        readCode(place, bytes.data(), bytes.size());
        writeCode(place, bytes.data(), bytes.size());
        noOpCode(place, bytes.size());
    }
    auto* const site = reinterpret_cast<std::byte*>(&patchSite);
    readCode(site, nullptr, 4);
    writeCode(site, nullptr, 4);
    EXPECT_EQ(bytes, (std::array<unsigned char, 4>{1, 2, 3, 4}));
    EXPECT_EQ(patchSite(1), 8);
}

} // namespace
} // namespace velmor
