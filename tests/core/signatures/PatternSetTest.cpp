#include "core/signatures/PatternSet.h"

#include "core/signatures/Scanner.h"
#include "tests/core/signatures/RandomCode.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmor {
namespace {

/// Every result is that of the pattern scanned for alone, however many threads share the work.
void expectMatchesOfScans(const Code& code, const std::vector<Cells>& patterns) {
    for (const unsigned threads : {1u, 2u, 5u}) {
        PatternSet set(code, {patterns.begin(), patterns.end()});
        set.search(threads);
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            ASSERT_EQ(set.match(i), scan(bestScanner(), code, patterns[i])) << "pattern " << i << ", " << threads;
        }
    }
}

void put(Code& code, std::size_t offset, const Cells& cells) {
    std::transform(cells.begin(), cells.end(), code.begin() + static_cast<std::ptrdiff_t>(offset),
                   [](Cell cell) { return static_cast<std::byte>(valueOf(cell)); });
}

TEST(PatternSetTest, GivesTheResultsOfScansAlone) {
    std::mt19937 random(2);
    for (const std::size_t size : {80, 143, 5000, 1'500'000}) {
        const Code code = randomCode(random, size);
        std::vector<Cells> patterns;
        for (int i = 0; i < 150; ++i) {
            patterns.push_back(randomPattern(random, code, 4 + random() % 77));
        }
        patterns.insert(patterns.end(), 30, patterns.front());
        expectMatchesOfScans(code, patterns);
    }
}

TEST(PatternSetTest, FindsPatternsOnTheBordersBetweenTwoThreads) {
    std::mt19937 random(3);
    Code code = randomCode(random, 2'000'000);
    std::vector<Cells> patterns;
    for (std::size_t border = 256 * 1024; border < code.size() - 100; border += 256 * 1024) {
        // Bytes that the code around does not have, and a second copy far behind, which must not count.
        Cells cells(24, fixedCell(0x90));
        cells[7] = fixedCell(static_cast<std::uint8_t>(patterns.size()));
        put(code, border - patterns.size() * 4 - 1, cells);
        put(code, code.size() - 24 * (patterns.size() + 1), cells);
        patterns.push_back(cells);
    }
    expectMatchesOfScans(code, patterns);
}

TEST(PatternSetTest, KeepsWithinTheCode) {
    // Each of them would match if the code went on for a byte, before its first or behind its last.
    const Code code(4096 + 3, std::byte{0x55});
    const Cells tooLong(code.size() + 1, fixedCell(0x55));
    Cells before(32, fixedCell(0x55));
    before[0] = wildcardCell;
    Cells behind(32, fixedCell(0x55));
    behind[31] = fixedCell(0x56);
    expectMatchesOfScans(code, {tooLong, before, behind});
    for (std::size_t size = 0; size < 6; ++size) {
        expectMatchesOfScans(Code(size, std::byte{0x55}), {cellsOf("55 55 55 55"), cellsOf("? 55 ? 55 55")});
    }
}

} // namespace
} // namespace velmor
