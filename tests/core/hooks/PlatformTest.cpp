#include "core/platform/LoadedCode.h"
#include "core/platform/Memory.h"

#include <array>
#include <gtest/gtest.h>
#include <sys/mman.h>

namespace velmor {
namespace {

/// In a section of its own, with a name that begins like another one's.
__attribute__((section(".velmor_test"), used)) constinit std::array<char, 5> marked{'h', 'e', 'l', 'l', 'o'};

TEST(LoadedCodeTest, SectionsAreFoundByTheirWholeName) {
    const auto section = mainModuleSection(".velmor_test");
    EXPECT_EQ(reinterpret_cast<const char*>(section.data()), marked.data());
    EXPECT_EQ(section.size(), marked.size());
    const auto text = mainModuleSection(".text");
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(isReadable(text.data(), text.size()));
    const auto ownCode = ownLibraryCode();
    EXPECT_TRUE(ownCode.contains(reinterpret_cast<std::uintptr_t>(text.data())));
    for (const char* name : {".velmor_tes", ".velmor_test2", "", ".shstrtab"}) {
        EXPECT_TRUE(mainModuleSection(name).empty()) << name;
    }
}

TEST(MemoryTest, MemoryIsReadableWhileItIsMapped) {
    const auto page = pageSize();
    // A place that was free a moment ago, with a free page on both sides.
    void* const wide = mmap(nullptr, 4 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    munmap(wide, 4 * page);
    const auto somewhere = reinterpret_cast<std::uintptr_t>(wide) + page;
    auto* const memory = allocateAt(somewhere, 2 * page, Access::Read | Access::Write);
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(memory), somewhere);
    EXPECT_EQ(allocateAt(somewhere + page, page, Access::Read), nullptr) << "the place is taken";
    memory[0] = std::byte{1};
    EXPECT_TRUE(isReadable(memory, 2 * page));
    EXPECT_TRUE(isReadable(memory + 2 * page - 1, 1));
    EXPECT_FALSE(isReadable(memory + 2 * page - 1, 2));
    EXPECT_FALSE(isReadable(memory - 1, 2));
    EXPECT_FALSE(isReadable(memory, ~std::size_t{0}));

    const auto map = MemoryMap::read();
    ASSERT_NE(map.find(somewhere + page), nullptr);
    EXPECT_EQ(map.find(somewhere + page)->access, Access::Read | Access::Write);
    EXPECT_EQ(map.findOverlap({somewhere - page, somewhere}), nullptr);
    EXPECT_NE(map.findOverlap({somewhere - page, somewhere + 1}), nullptr);
    releaseMemory(memory, 2 * page);
    EXPECT_FALSE(isReadable(memory, 1));
}

} // namespace
} // namespace velmor
