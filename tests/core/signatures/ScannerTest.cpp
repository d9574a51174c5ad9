#include "core/signatures/Scanner.h"

#include "tests/core/signatures/RandomCode.h"

#include <gtest/gtest.h>

#include <string>

namespace velmor {
namespace {

const std::byte* firstMatch(std::span<const std::byte> code, std::span<const Cell> cells) {
    for (std::size_t i = 0; !cells.empty() && i + cells.size() <= code.size(); ++i) {
        if (matchesAt(code.data() + i, cells)) {
            return code.data() + i;
        }
    }
    return nullptr;
}

class ScannerTest : public testing::TestWithParam<Scanner> {
protected:
    void SetUp() override {
        if (!isAvailable(GetParam())) {
            GTEST_SKIP() << "this processor cannot run it";
        }
    }

    static const std::byte* find(std::span<const std::byte> code, std::span<const Cell> cells) {
        return scan(GetParam(), code, cells);
    }
};

std::string nameOf(const testing::TestParamInfo<Scanner>& info) {
    constexpr const char* names[] = {"Scalar", "Sse2", "Avx2", "Avx512"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Each, ScannerTest,
                         testing::Values(Scanner::Scalar, Scanner::Sse2, Scanner::Avx2, Scanner::Avx512), nameOf);

TEST_P(ScannerTest, FindsAPatternAtAnyAlignmentUpToTheEnd) {
    for (const std::size_t length : {2, 16, 17, 33, 64, 65, 80}) {
        Cells cells;
        for (std::size_t i = 0; i < length; ++i) {
            cells.push_back(i % 5 == 0 ? wildcardCell : fixedCell(static_cast<std::uint8_t>(i + 1)));
        }
        for (std::size_t start = 0; start < 200; ++start) {
            Code code(start + length, std::byte{0xCC});
            for (std::size_t i = 0; i < length; ++i) {
                code[start + i] = static_cast<std::byte>(i + 1);
            }
            ASSERT_EQ(find(code, cells), code.data() + start) << length << " cells at " << start;
            code.pop_back();
            code.shrink_to_fit();
            ASSERT_EQ(find(code, cells), nullptr) << length << " cells at " << start << ", the last byte missing";
        }
    }
}

TEST_P(ScannerTest, AgreesWithAPlainSearchOnRandomPatterns) {
    std::mt19937 random(1);
    for (int i = 0; i < 5000; ++i) {
        const Code buffer = randomCode(random, 81 + random() % 600);
        const auto code = std::span(buffer).subspan(i % 5 == 0 ? random() % (buffer.size() + 1) : random() % 64);
        const Cells cells = i == 0 ? Cells{} : randomPattern(random, buffer, 1 + random() % 80);
        ASSERT_EQ(find(code, cells), firstMatch(code, cells)) << "case " << i;
    }
}

} // namespace
} // namespace velmor
