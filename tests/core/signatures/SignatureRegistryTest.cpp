#include "core/signatures/SignatureRegistry.h"

#include "core/base/Hashing.h"
#include "core/signatures/ScrambledPattern.h"
#include "tests/core/signatures/RandomCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

/// A function of this process whose first instruction is a no-op with the tag 0x5EED1DEA (see Tagged.S).
extern "C" void taggedFunction();

namespace velmor {
namespace {

Code codeOf(std::string_view text) {
    Code code;
    for (const Cell cell : cellsOf(text)) {
        code.push_back(static_cast<std::byte>(valueOf(cell)));
    }
    return code;
}

struct Row {
    const char* name;
    const char* pattern;
    std::ptrdiff_t offset; // -1: null
};

constexpr const char* rowCode = "48 8B 05 11 22 48 8B 05 33 44 0F 1F";
constexpr Row rows[] = {
    {"at the start", "48 8B 05 11", 0},
    {"two matches", "48 8B 05", 0},
    {"the address is that of the leading wildcards", "? ? 48 8B 05 ?", 3},
    {"at the end", "33 44 0F 1F", 8},
    {"past the end", "44 0F 1F ?", -1},
    {"half bytes", "4? ?B 05 33", 5},
    {"short", "0F", 10},
    {"short, leading wildcard", "? 8B", 0},
    {"wildcards only", "? ? ? ? ?", -1},
    {"one wildcard", "?", -1},
    {"no cells", "", -1},
    {"no match", "48 8B 05 12 ?", -1},
    {"longer than the code", "48 8B 05 11 22 48 8B 05 33 44 0F 1F ?", -1},
    {"more wildcards than code", "? ? ? ? ? ? ? ? ? ? ? ? ? ? 48", -1},
};

TEST(SignatureRegistryTest, ResolvesAloneAndTogetherAlike) {
    const Code code = codeOf(rowCode);
    SignatureRegistry together(code);
    for (const Row& row : rows) {
        together.add(fnv1a64(row.name), cellsOf(row.pattern));
        EXPECT_FALSE(together.get(fnv1a64(row.name))->resolved) << row.name;
    }
    together.resolveAll();
    for (const Row& row : rows) {
        const std::byte* expected = row.offset < 0 ? nullptr : code.data() + row.offset;
        const std::shared_ptr<Signature> signature = together.get(fnv1a64(row.name));
        EXPECT_EQ(signature->address, expected) << row.name;
        EXPECT_TRUE(signature->resolved) << row.name;

        Signature alone(cellsOf(row.pattern));
        together.resolve(alone);
        EXPECT_EQ(alone.address, expected) << row.name;
        EXPECT_TRUE(alone.resolved) << row.name;
    }
}

TEST(SignatureRegistryTest, LooksUpOnceAndForAll) {
    Code code = codeOf("90 48 8B 05 11");
    SignatureRegistry registry(code);
    registry.add(1, cellsOf("48 8B 05 11"));
    registry.add(2, cellsOf("48 8B 05 22"));
    EXPECT_EQ(registry.lookup(1), code.data() + 1);
    EXPECT_EQ(registry.lookup(2), nullptr);

    // Patched as by a hook: what was found stays, and what was not isn't looked for again.
    code[4] = std::byte{0x22};
    registry.resolveAll();
    EXPECT_EQ(registry.lookup(1), code.data() + 1);
    EXPECT_EQ(registry.lookup(2), nullptr);
}

TEST(SignatureRegistryTest, KnowsItsKeys) {
    SignatureRegistry registry({});
    registry.add(1, cellsOf("48 8B"));
    registry.add(1, cellsOf("90"));
    EXPECT_TRUE(registry.contains(1));
    EXPECT_EQ(registry.get(1)->cells, cellsOf("48 8B")) << "the first pattern stays";
    EXPECT_THROW((void)registry.get(2), std::out_of_range);
}

TEST(SignatureRegistryTest, TwoThreadsMayLookUpTheSameKey) {
    std::mt19937 random(5);
    Code code = randomCode(random, 200'000);
    SignatureRegistry registry(code);
    for (std::uint64_t key = 0; key < 20; ++key) {
        registry.add(key, randomPattern(random, code, 20));
    }
    std::vector<std::byte*> found[2];
    std::thread threads[2];
    for (int i = 0; i < 2; ++i) {
        threads[i] = std::thread([&registry, &mine = found[i]] {
            for (std::uint64_t key = 0; key < 20; ++key) {
                mine.push_back(registry.lookup(key));
            }
        });
    }
    threads[0].join();
    threads[1].join();
    EXPECT_EQ(found[0], found[1]);
    EXPECT_NE(std::count(found[0].begin(), found[0].end(), nullptr), 20);
}

TEST(SignatureRegistryTest, FindsAFunctionOfItsOwnProcess) {
    constexpr ScrambledPattern pattern = Pattern("0F 1F 84 00").tag(0x5EED1DEA);
    constexpr std::uint64_t key = fnv1a64("taggedFunction");
    EXPECT_EQ(lookup(key), nullptr);
    SignatureRegistry::instance().add(key, pattern.cells());
    SignatureRegistry::instance().resolveAll();
    EXPECT_EQ(lookup(key), reinterpret_cast<std::byte*>(&taggedFunction));
}

TEST(SignatureReadingTest, FollowsDisplacements) {
    Code code(100, std::byte{0x90});
    std::byte* const at = code.data() + 50;
    const auto place = [&code](std::string_view text) {
        const Code instruction = codeOf(text);
        std::copy(instruction.begin(), instruction.end(), code.begin() + 50);
    };
    place("E8 10 00 00 00");
    EXPECT_EQ(readCallTarget(at), at + 5 + 0x10);
    place("E8 E0 FF FF FF");
    EXPECT_EQ(readCallTarget(at), at + 5 - 0x20);
    place("48 8B 05 10 00 00 00");
    EXPECT_EQ(readDataAddress(at), at + 7 + 0x10);
    place("48 8D 05 E0 FF FF FF");
    EXPECT_EQ(readDataAddress(at), at + 7 - 0x20);
    EXPECT_EQ(readCallTarget(nullptr), nullptr);
    EXPECT_EQ(readDataAddress(nullptr), nullptr);
}

TEST(ScrambledPatternTest, GivesThePlainCellsAndStoresNone) {
    constexpr ScrambledPattern call = Pattern("E8 ? ? ? ? 0F 1F 84 00").tag(0xDDCCBBAA);
    EXPECT_EQ(call.cells(), cellsOf("E8 ? ? ? ? 0F 1F 84 00 AA BB CC DD"));

    constexpr ScrambledPattern one = Pattern("0F 1F 84 00").tag(1);
    constexpr ScrambledPattern other = Pattern("0F 1F 84 00").tag(2);
    EXPECT_EQ(one.cells(), cellsOf("0F 1F 84 00 01 00 00 00"));
    const std::string bytesOfOne(reinterpret_cast<const char*>(&one), sizeof one);
    const std::string bytesOfOther(reinterpret_cast<const char*>(&other), sizeof other);
    const Cells plain = cellsOf("0F 1F");
    EXPECT_EQ(bytesOfOne.find(std::string(reinterpret_cast<const char*>(plain.data()), 4)), std::string::npos);
    // What two patterns share cannot be seen either: no four bytes of one stand in the same place of the other.
    for (std::size_t i = 0; i + 4 <= 4 * sizeof(Cell); ++i) {
        EXPECT_NE(bytesOfOne.substr(i + sizeof one - 64, 4), bytesOfOther.substr(i + sizeof other - 64, 4)) << i;
    }
}

} // namespace
} // namespace velmor
