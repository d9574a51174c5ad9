#include "ui/Hsv.h"
#include "ui/Rainbow.h"

#include <gtest/gtest.h>
#include <limits>

namespace velmor {
namespace {

TEST(ColorTest, HuesGoThereAndBack) {
    struct Case {
        const char* name;
        Color color;
        float hue;
    };
    for (const auto& [name, color, hue] : {
             Case{"red", {1, 0, 0, 1}, 0},
             Case{"yellow", {1, 1, 0, 1}, 1 / 6.0F},
             Case{"green", {0, 0.5F, 0, 1}, 1 / 3.0F},
             Case{"cyan", {0, 1, 1, 1}, 0.5F},
             Case{"blue", {0.2F, 0.2F, 1, 1}, 2 / 3.0F},
             Case{"between magenta and red", {1, 0, 0.5F, 1}, 11 / 12.0F},
         }) {
        const Hsv hsv = toHsv(color);
        EXPECT_NEAR(hsv.h, hue, 1e-5F) << name;
        const Color back = toColor(hsv);
        EXPECT_NEAR(back.r, color.r, 1e-5F) << name;
        EXPECT_NEAR(back.g, color.g, 1e-5F) << name;
        EXPECT_NEAR(back.b, color.b, 1e-5F) << name;
    }
    EXPECT_EQ(toColor(toHsv({0.5F, 0.5F, 0.5F, 0.2F})), (Color{0.5F, 0.5F, 0.5F, 1})) << "grey has no hue to lose";
    EXPECT_EQ(toColor(toHsv({0, 0, 0, 1})), (Color{0, 0, 0, 1}));
    (void)toColor({std::numeric_limits<float>::quiet_NaN(), 1, 1}); // the sanitizer would object to its sector
}

TEST(ColorTest, AWalkMovesByRequestsAndComesRound) {
    RainbowWalk alone;
    float before = toHsv(alone.next()).h;
    EXPECT_NEAR(before, 2 / 3.0F + 0.0015F, 1e-4F);
    int wraps = 0;
    for (int i = 0; i < 1000; ++i) {
        const Color color = alone.next();
        const float hue = toHsv(color).h;
        const bool wrapped = hue < before;
        wraps += wrapped ? 1 : 0;
        EXPECT_NEAR(hue, wrapped ? 0 : before + 0.0015F, 1e-4F);
        EXPECT_EQ(color.a, 1);
        before = hue;
    }
    EXPECT_EQ(wraps, 2) << "a third of a turn, and then a whole one in 667 requests";
}

} // namespace
} // namespace velmor
