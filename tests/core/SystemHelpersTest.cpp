#include "core/SystemHelpers.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(GameVersion, AsPlayersKnowItAndAsTheClientTestsIt) {
    struct Case {
        PackageVersion package;
        const char* text;
        bool supported;
    };
    const Case cases[] = {
        {{1, 21, 3999, 0}, "1.21.39", false}, {{1, 21, 4000, 0}, "1.21.40", true},
        {{1, 21, 4403, 0}, "1.21.44", true},  {{1, 21, 4999, 9}, "1.21.49", true},
        {{1, 21, 5000, 0}, "1.21.50", false}, {{1, 20, 4403, 0}, "1.20.44", false},
        {{2, 21, 4403, 0}, "2.21.44", true},  {{0, 0, 0, 0}, "unknown", false},
        {{1, 0, 0, 0}, "1.0", false},
    };
    for (const auto& [package, text, supported] : cases) {
        EXPECT_EQ(playerVersion(package), text);
        EXPECT_EQ(isVersion(package, 21, 4), supported) << text;
    }
}

} // namespace
} // namespace velmor
