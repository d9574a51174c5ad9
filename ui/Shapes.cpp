#include "ui/Shapes.h"

#include "core/host/Render.h"
#include "ui/RenderFrame.h"
#include "ui/Vertices.h"

namespace velmor {
namespace {

bool isFinite(const RectF& rect) {
    return isFinite(Vec2{rect.x0, rect.y0}) && isFinite(Vec2{rect.x1, rect.y1});
}

void addColored(Vec2 place, const Color& color) {
    setVertexColor(color);
    addVertex(place);
}

} // namespace

void fillRectVerts(const RectF& rect, const Color& color, float alpha) {
    setVertexColor({color.r, color.g, color.b, alpha});
    addTriangle({rect.x0, rect.y1}, {rect.x1, rect.y1}, {rect.x1, rect.y0});
    addTriangle({rect.x1, rect.y0}, {rect.x0, rect.y0}, {rect.x0, rect.y1});
}

void fillRectGradient4(const RectF& rect, const Color& topLeft, const Color& topRight, const Color& bottomLeft,
                       const Color& bottomRight) {
    if (!isFinite(rect)) {
        return;
    }
    addColored({rect.x0, rect.y1}, bottomLeft);
    addColored({rect.x1, rect.y1}, bottomRight);
    addColored({rect.x1, rect.y0}, topRight);
    addColored({rect.x1, rect.y0}, topRight);
    addColored({rect.x0, rect.y0}, topLeft);
    addColored({rect.x0, rect.y1}, bottomLeft);
}

void fillRectGradient2(const RectF& rect, const Color& top, const Color& bottom) {
    fillRectGradient4(rect, top, top, bottom, bottom);
}

void fillTriangle(Vec2 a, Vec2 b, Vec2 c, const Color& color) {
    setVertexColor(color);
    addTriangle(a, b, c);
}

void quadVerts(const RectF& rect) {
    if (isFinite(rect)) {
        addVertex({rect.x0, rect.y1});
        addVertex({rect.x1, rect.y1});
        addVertex({rect.x1, rect.y0});
        addVertex({rect.x0, rect.y0});
    }
}

void drawTintedQuad(const RectF& rect, const Color& color) {
    setShaderColor(color.r, color.g, color.b, color.a);
    const Batch batch(Primitive::Quads);
    quadVerts(rect);
}

} // namespace velmor
