#include "ui/Lines.h"

#include "ui/Vertices.h"

#include <cmath>

namespace velmor {

void strokeSegment(Vec2 a, Vec2 b, float halfWidth) {
    const Vec2 d{a.x - b.x, a.y - b.y};
    // A segment without a length has no normal: that comes out as no number, and is not drawn.
    const float length = std::hypot(d.x, d.y);
    const Vec2 n{-d.y / length * halfWidth, d.x / length * halfWidth};
    const Vec2 bMinus{b.x - n.x, b.y - n.y};
    const Vec2 aPlus{a.x + n.x, a.y + n.y};
    addTriangle(aPlus, {a.x - n.x, a.y - n.y}, bMinus);
    addTriangle(aPlus, {b.x + n.x, b.y + n.y}, bMinus);
}

void drawLine(Vec2 a, Vec2 b, float halfWidth, const Color& color) {
    setVertexColor(color);
    strokeSegment(a, b, halfWidth);
    strokeSegment(b, a, halfWidth);
}

} // namespace velmor
