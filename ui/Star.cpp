#include "ui/Star.h"

#include "ui/Lines.h"
#include "ui/Vertices.h"

#include <array>
#include <cstddef>

namespace velmor {
namespace {

/// Around the centre at size 1, tips and notches in turn.
constexpr std::array<Vec2, 10> corners{{{0, -1},
                                        {0.3F, -0.4F},
                                        {0.95F, -0.3F},
                                        {0.475F, 0.155F},
                                        {0.59F, 0.8F},
                                        {0, 0.5F},
                                        {-0.59F, 0.8F},
                                        {-0.475F, 0.155F},
                                        {-0.95F, -0.3F},
                                        {-0.3F, -0.4F}}};

/// Calls `edge(a, b)` for every edge.
template <typename Edge>
void walkEdges(Vec2 center, float size, const Edge& edge) {
    const auto corner = [&](std::size_t i) {
        const Vec2& place = corners[i % corners.size()];
        return Vec2{center.x + place.x * size, center.y + place.y * size};
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        edge(corner(i), corner(i + 1));
    }
}

} // namespace

void drawStarOutline(Vec2 center, float size, const Color& color) {
    constexpr float halfWidth = 0.2F;
    walkEdges(center, size, [&](Vec2 a, Vec2 b) { drawLine(a, b, halfWidth, color); });
}

// All of the outline is in sight of the centre, so a fan covers it.
void fillStar(Vec2 center, float size, const Color& color) {
    setVertexColor(color);
    walkEdges(center, size, [&](Vec2 a, Vec2 b) { addTriangle(b, a, center); });
}

} // namespace velmor
