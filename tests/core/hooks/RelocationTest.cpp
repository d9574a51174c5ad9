#include "core/hooks/Relocation.h"

#include <gtest/gtest.h>
#include <vector>

namespace velmor {
namespace {

constexpr std::uintptr_t home = 0x5555'0000'0000;
constexpr std::uintptr_t gibibyte = 0x4000'0000;

struct Row {
    const char* name;
    std::vector<unsigned char> bytes;
};

TEST(RelocationTest, DistancesThatDontFitFromThereAreRefused) {
    const Row rows[] = {
        {"Load", {0x48, 0x8b, 0x05, 0x00, 0x00, 0x00, 0x70, 0xc3}}, {"Jump", {0x50, 0xe9, 0x00, 0x00, 0x00, 0x70}},
        {"Branch", {0x0f, 0x85, 0x00, 0x00, 0x00, 0x70, 0xc3}},     {"Call", {0xe8, 0x00, 0x00, 0x00, 0x70, 0xc3}},
        {"JumpBack", {0x48, 0x89, 0xf8, 0x48, 0x89, 0xf8, 0xc3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto code = std::as_bytes(std::span{row.bytes});
        Relocation moved;
        EXPECT_EQ(relocate(code, home, home + gibibyte / 2, moved), HookRefusal::None);
        EXPECT_EQ(relocate(code, home, home - 3 * gibibyte, moved), HookRefusal::OutOfReach);
    }
}

TEST(RelocationTest, StartsThatEndBeforeTheirInstructionDoesAreRefused) {
    const std::vector<unsigned char> load{0x48, 0x8b, 0x05, 0x00, 0x00, 0x00, 0x70};
    for (std::size_t size = 0; size < load.size(); ++size) {
        Relocation moved;
        EXPECT_EQ(relocate(std::as_bytes(std::span{load}).first(size), home, home, moved), HookRefusal::NoInstruction)
            << size;
    }
}

} // namespace
} // namespace velmor
