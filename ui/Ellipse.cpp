#include "ui/Ellipse.h"

#include "ui/Arc.h"
#include "ui/Lines.h"
#include "ui/Vertices.h"

namespace velmor {
namespace {

/// Calls `segment(a, b)` with the points at both ends of every step.
template <typename Segment>
void walkEllipse(Vec2 center, Vec2 radii, float stepDegrees, const Segment& segment) {
    const auto point = [&](Vec2 direction) {
        return Vec2{direction.x * radii.x + center.x, direction.y * radii.y + center.y};
    };
    walkArc(0, 360, stepDegrees, [&](Vec2 a, Vec2 b) { segment(point(a), point(b)); });
}

} // namespace

void drawEllipseOutline(Vec2 center, Vec2 radii, const Color& color, float stepDegrees, float halfWidth) {
    walkEllipse(center, radii, stepDegrees, [&](Vec2 a, Vec2 b) { drawLine(a, b, halfWidth, color); });
}

void fillEllipse(Vec2 center, Vec2 radii, const Color& color, float stepDegrees) {
    setVertexColor(color);
    walkEllipse(center, radii, stepDegrees, [&](Vec2 a, Vec2 b) { addTriangle(b, a, center); });
}

} // namespace velmor
