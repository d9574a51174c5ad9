#include "ui/Shapes.h"
#include "tests/ui/UiFixture.h"
#include "ui/Ellipse.h"
#include "ui/Lines.h"
#include "ui/RoundedRect.h"
#include "ui/Star.h"

#include <cmath>
#include <limits>

namespace velmor {
namespace {

constexpr Color red{1, 0, 0, 0.5F};
constexpr Color blue{0, 0, 1, 1};
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

class ShapesTest : public UiFixture {
protected:
    template <typename Draw>
    std::vector<DrawnVertex> inBatch(const Draw& draw) {
        {
            const TriangleBatch batch;
            draw();
        }
        return takeVertices();
    }
};

float areaOf(Vec2 a, Vec2 b, Vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

float areaOf(const Points& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        area += areaOf(triangles[i], triangles[i + 1], triangles[i + 2]);
    }
    return area;
}

TEST_F(ShapesTest, RectanglesBeginAtTheirLowerLeftCorner) {
    const Points sixCorners{{1, 4}, {3, 4}, {3, 2}, {3, 2}, {1, 2}, {1, 4}};
    const RectF rect{1, 2, 3, 4};
    const auto plain = inBatch([&] { fillRectVerts(rect, blue, 0.25F); });
    EXPECT_EQ(placesOf(plain), sixCorners);
    EXPECT_EQ(plain[0].color, (Color{0, 0, 1, 0.25F})) << "the alpha that was given, not the colour's";

    const Color topLeft{0.1F, 0, 0, 1}, topRight{0.2F, 0, 0, 1}, bottomLeft{0.3F, 0, 0, 1}, bottomRight{0.4F, 0, 0, 1};
    const auto corners = inBatch([&] { fillRectGradient4(rect, topLeft, topRight, bottomLeft, bottomRight); });
    EXPECT_EQ(placesOf(corners), sixCorners);
    const std::vector<Color> wanted{bottomLeft, bottomRight, topRight, topRight, topLeft, bottomLeft};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_EQ(corners.at(i).color, wanted[i]) << i;
    }
}

TEST_F(ShapesTest, ATintedQuadIsABatchOfItsOwn) {
    drawTintedQuad({1, 2, 3, 4}, red);
    const DrawnBatch batch = takeBatches().at(0);
    EXPECT_EQ(batch.primitive, Primitive::Quads);
    EXPECT_EQ(batch.material, renderFrame.materialFill->name);
    EXPECT_EQ(batch.tint, red);
    EXPECT_EQ(game.shaderColor.dirty, 1);
    EXPECT_EQ(placesOf(batch.vertices), (Points{{1, 4}, {3, 4}, {3, 2}, {1, 2}}));
}

TEST_F(ShapesTest, ALineIsSeenFromBothSides) {
    const Points thereOnly{{0, 0.5F}, {0, 1.5F}, {4, 1.5F}, {0, 0.5F}, {4, 0.5F}, {4, 1.5F}};
    Points bothWays = thereOnly;
    bothWays.insert(bothWays.end(), {{4, 1.5F}, {4, 0.5F}, {0, 0.5F}, {4, 1.5F}, {0, 1.5F}, {0, 0.5F}});
    EXPECT_TRUE(near(placesOf(inBatch([] { strokeSegment({0, 1}, {4, 1}, 0.5F); })), thereOnly));
    const auto line = inBatch([] { drawLine({0, 1}, {4, 1}, 0.5F, red); });
    EXPECT_TRUE(near(placesOf(line), bothWays));
    EXPECT_EQ(line.at(11).color, red);
    EXPECT_TRUE(inBatch([] { drawLine({3, 1}, {3, 1}, 0.5F, red); }).empty()) << "it has no direction";
}

TEST_F(ShapesTest, EachFlagRoundsItsCorner) {
    const std::pair<int, Points> corners[]{{roundedRect::topLeft, {{2, 0}, {0, 2}, {2, 2}}},
                                           {roundedRect::topRight, {{20, 2}, {18, 0}, {18, 2}}},
                                           {roundedRect::bottomLeft, {{0, 8}, {2, 10}, {2, 8}}},
                                           {roundedRect::bottomRight, {{18, 10}, {20, 8}, {18, 8}}}};
    for (const auto& [flag, corner] : corners) {
        drawRoundedRect(0, 0, 20, 10, 90, red, static_cast<std::uint16_t>(flag | 0x70), 2);
        EXPECT_TRUE(near(placesOf(takeVertices()), corner)) << flag;
    }
}

TEST_F(ShapesTest, ACornerEndsOnItsAngleWhateverTheStep) {
    drawRoundedRect(0, 0, 20, 20, 40, red, roundedRect::bottomRight | 0x70, 10);
    const Points fan = placesOf(takeVertices());
    ASSERT_EQ(fan.size(), 9U) << "40, 80 and the 10 that are left";
    const auto at = [](float degrees) {
        const float radians = degrees * 0.017453292F;
        return Vec2{10 + 10 * std::cos(radians), 10 + 10 * std::sin(radians)};
    };
    EXPECT_TRUE(near(fan, {at(40), at(0), {10, 10}, at(80), at(40), {10, 10}, at(90), at(80), {10, 10}}));
}

TEST_F(ShapesTest, ShapesStayInsideTheirRectangleAndCoverIt) {
    constexpr float slack = 1e-3F;
    for (const Vec2 size : {Vec2{100, 40}, Vec2{6, 60}, Vec2{9, 9}, Vec2{0.5F, 0.25F}}) {
        for (const float radius : {0.0F, 0.1F, 4.2F, 15.0F, 1e6F, infinity}) {
            for (const float step : {0.5F, 7.0F, 45.0F, 200.0F, infinity}) {
                for (const float width : {0.0F, 0.25F, 6.0F}) {
                    drawRoundedRectOutlined(10, 20, size.x, size.y, step, blue, red, width, 15, radius);
                    const Points points = placesOf(takeVertices());
                    for (const Vec2& p : points) {
                        ASSERT_TRUE(p.x >= 10 - slack && p.x <= 10 + size.x + slack && p.y >= 20 - slack &&
                                    p.y <= 20 + size.y + slack)
                            << size.x << "x" << size.y << " radius " << radius << " step " << step;
                    }
                    const float r = std::min({radius, size.x / 2, size.y / 2});
                    if (step <= 7) {
                        const float missing = (4 - 3.14159F) * r * r;
                        EXPECT_NEAR(areaOf(points), size.x * size.y - missing, 0.002F * size.x * size.y);
                    }
                }
            }
        }
    }
}

bool covers(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    const auto side = [p](Vec2 from, Vec2 to) {
        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    const float sides[]{side(a, b), side(b, c), side(c, a)};
    return (sides[0] > 0 && sides[1] > 0 && sides[2] > 0) || (sides[0] < 0 && sides[1] < 0 && sides[2] < 0);
}

TEST_F(ShapesTest, AnOutlineWiderThanItsCornersCoversNothingTwice) {
    constexpr float corner = 1 - 3.14159F / 4;
    struct Row {
        const char* what;
        float radius;
        float width;
        int flags;
        float outline;
        float fill;
    };
    for (const Row& row :
         {Row{"square", 0, 2, 0xF, 200 - 96, 96}, Row{"round", 1, 2, 0xF, 200 - 96 - 4 * corner, 96},
          Row{"cut at the top", 1, 2, 0x43, 180 - 112 - 2 * corner, 112}, Row{"cut at both ends", 1, 2, 0xC0, 32, 128},
          Row{"no left side", 1, 2, 0x15, 190 - 102 - 2 * corner, 102}, Row{"no sides", 1, 2, 0x30, 18 * 4, 18 * 6},
          Row{"no middle", 0, 2, 0x10F, 104, 0}, Row{"all outline", 1, 50, 0xF, 200 - 4 * corner, 0}}) {
        SCOPED_TRACE(row.what);
        drawRoundedRectOutlined(0, 0, 20, 10, 1, blue, red, row.width, static_cast<std::uint16_t>(row.flags),
                                row.radius);
        const auto vertices = takeVertices();
        Points outline, fill;
        for (const DrawnVertex& vertex : vertices) {
            (vertex.color == red ? outline : fill).push_back({vertex.x, vertex.y});
        }
        EXPECT_NEAR(areaOf(outline), row.outline, 0.01F);
        EXPECT_NEAR(areaOf(fill), row.fill, 0.01F);
        const Points all = placesOf(vertices);
        for (float x = 0.113F; x < 20; x += 0.457F) {
            for (float y = 0.071F; y < 10; y += 0.457F) {
                int times = 0;
                for (std::size_t i = 0; i < all.size(); i += 3) {
                    times += covers(all[i], all[i + 1], all[i + 2], {x, y}) ? 1 : 0;
                }
                ASSERT_LE(times, 1) << x << ", " << y;
            }
        }
    }
}

TEST_F(ShapesTest, NothingThatIsNotANumberGetsThrough) {
    const float odd[]{notANumber, infinity, -infinity, 3e38F, 0, -1};
    for (const float a : odd) {
        for (const float b : odd) {
            drawRoundedRect(a, 5, 20, b, 10, red, 15, 4);
            drawRoundedRect(0, 0, 20, 10, a, red, 15, b);
            drawRoundedRectOutlined(0, a, b, 10, a, red, blue, b, 15, a);
            drawTintedQuad({a, 0, b, 1}, red);
            inBatch([&] {
                fillRectGradient2({0, a, 1, b}, red, blue);
                fillTriangle({a, 0}, {0, b}, {1, 1}, red);
                drawLine({a, 0}, {0, b}, a, red);
                fillEllipse({a, 1}, {b, 2}, red, a);
                drawEllipseOutline({1, a}, {2, 2}, red, 30, b);
                fillStar({a, 1}, b, red);
            });
            for (const DrawnVertex& vertex : takeVertices()) {
                ASSERT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y)) << a << " and " << b;
            }
        }
    }
}

TEST_F(ShapesTest, AnEllipseIsClosedWhateverTheStep) {
    const Points fan = placesOf(inBatch([] { fillEllipse({10, 20}, {4, 2}, red, 7); }));
    EXPECT_NEAR(areaOf(fan), 3.14159F * 4 * 2, 0.1F);
    for (const Vec2& point : fan) {
        EXPECT_LE(std::hypot((point.x - 10) / 4, (point.y - 20) / 2), 1.001F);
    }
    EXPECT_EQ(inBatch([] { fillEllipse({0, 0}, {1, 1}, red, 100); }).size(), 12U) << "the last step is shorter";
    EXPECT_EQ(inBatch([] { drawEllipseOutline({0, 0}, {1, 1}, red, 45, 0.1F); }).size(), 8U * 12);
}

TEST_F(ShapesTest, AStarIsCoveredOnceAndOutlinedEdgeByEdge) {
    const Points fill = placesOf(inBatch([] { fillStar({50, 50}, 10, red); }));
    EXPECT_NEAR(areaOf(fill), 146.33F, 0.01F);
    EXPECT_EQ(inBatch([] { drawStarOutline({50, 50}, 10, red); }).size(), 10U * 12);
}

} // namespace
} // namespace velmor
