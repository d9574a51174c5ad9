#include "sandbox/Fonts.h"
#include "sandbox/present/TextPainter.h"

#include <algorithm>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace sandbox {
namespace {

/// Where the triangles of a text end, in pixels.
float rightEndOf(FontMode mode, const std::string& text, int font, float scale, float pixelsPerUnit) {
    TextPainter painter{mode};
    std::vector<Vertex> vertices;
    painter.append(vertices, {text, {10, 10}, {1, 1, 1, 1}, 1, scale, font, false}, {}, pixelsPerUnit, [] { FAIL(); });
    float right = 0;
    for (const Vertex& vertex : vertices) {
        right = std::max(right, vertex.x * pixelsPerUnit);
    }
    return right;
}

TEST(TextPainter, DrawsAsWideAsTheFontMeasures) {
    for (const FontMode mode : {FontMode::Real, FontMode::Fixed}) {
        Fonts fonts{mode};
        for (const int font : {3, 6}) {
            for (const float scale : {0.8F, 1.0F, 1.7F, 3.0F}) {
                for (const float pixelsPerUnit : {1.0F, 2.0F, 3.0F}) {
                    velmor::Font* measured = fonts.find(std::string(fontNames.at(static_cast<std::size_t>(font))));
                    const float one = rightEndOf(mode, "H", font, scale, pixelsPerUnit);
                    const float many = rightEndOf(mode, "Hig§cmpyWH", font, scale, pixelsPerUnit);
                    const float added = measured->getLineLength("Higm§cpyW", scale, false) * pixelsPerUnit;
                    // The pen is on whole pixels, so a glyph may be up to half a pixel off.
                    EXPECT_NEAR(many - one, added, 1.01F);
                }
            }
        }
    }
}

TEST(TextPainter, SurvivesHostileTexts) {
    TextPainter painter{FontMode::Real};
    std::string everything;
    for (int i = 0; i < 10000; ++i) {
        everything +=
            {static_cast<char>(0xE4 + i % 6), static_cast<char>(0x80 + i / 64 % 64), static_cast<char>(0x80 + i % 64)};
    }
    int flushes = 0;
    std::vector<Vertex> vertices;
    const auto flush = [&] {
        ++flushes;
        vertices.clear();
    };
    // Every one of them another large glyph: more than the atlas holds at once.
    painter.append(vertices, {everything, {}, {1, 1, 1, 1}, 1, 8, 3, true}, {}, 4, flush);
    EXPECT_GT(flushes, 1);
    EXPECT_FALSE(vertices.empty());
    vertices.clear();
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    for (const float scale : {none, 0.0F, -1.0F, std::numeric_limits<float>::infinity()}) {
        painter.append(vertices, {"text", {}, {1, 1, 1, 1}, 1, scale, 3, true}, {}, 2, flush);
    }
    painter.append(vertices, {"text", {none, 0}, {1, 1, 1, 1}, 1, 1, 3, true}, {}, 2, flush);
    EXPECT_TRUE(vertices.empty());
}

} // namespace
} // namespace sandbox
