#include "ui/Vertices.h"

#include "core/host/Render.h"
#include "ui/RenderFrame.h"

#include <cmath>

namespace velmor {

void setVertexColor(const Color& color) {
    renderFrame.tessellator->color(color.r, color.g, color.b, color.a);
}

void addVertex(Vec2 place) {
    renderFrame.tessellator->vertex(place.x, place.y, 0.0F);
}

void addTriangle(Vec2 a, Vec2 b, Vec2 c) {
    // One test instead of six: a term that isn't finite spoils the sum.
    if (std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y)) {
        addVertex(a);
        addVertex(b);
        addVertex(c);
    }
}

bool isFinite(Vec2 place) {
    return std::isfinite(place.x + place.y);
}

} // namespace velmor
