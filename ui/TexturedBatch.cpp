#include "ui/TexturedBatch.h"

#include "core/host/Render.h"
#include "ui/RenderFrame.h"
#include "ui/Vertices.h"

namespace velmor {
namespace {

bool isFinite(const RectF& place) {
    return isFinite(Vec2{place.x0 + place.y0, place.x1 + place.y1});
}

} // namespace

TexturedBatch::TexturedBatch(Primitive primitive, const Texture& texture) : texture_(texture) {
    renderFrame.tessellator->begin(primitive, 0, 0);
    setVertexColor({1, 1, 1, 1});
}

TexturedBatch::~TexturedBatch() {
    renderFrame.tessellator->flushTextured(renderFrame.screenContext, renderFrame.materialTextured, texture_);
}

void TexturedBatch::vertex(Vec2 place, Vec2 uv) {
    vertexInSpace({place.x, place.y, 0}, uv);
}

void TexturedBatch::vertexInSpace(const Vec3& place, Vec2 uv) {
    renderFrame.tessellator->vertexUv(place.x, place.y, place.z, uv.x, uv.y);
}

void texturedRectVerts(const RectF& place) {
    if (!isFinite(place)) {
        return;
    }
    Tessellator& vertices = *renderFrame.tessellator;
    vertices.vertexUv(place.x0, place.y0, 0, 0, 0);
    vertices.vertexUv(place.x0, place.y1, 0, 0, 1);
    vertices.vertexUv(place.x1, place.y0, 0, 1, 0);
    vertices.vertexUv(place.x0, place.y1, 0, 0, 1);
    vertices.vertexUv(place.x1, place.y1, 0, 1, 1);
    vertices.vertexUv(place.x1, place.y0, 0, 1, 0);
}

void drawTexturedQuad(const Texture& texture, const RectF& place, const RectF& part) {
    if (texture == nullptr || !isFinite(place)) {
        return;
    }
    TexturedBatch batch(Primitive::Quads, texture);
    batch.vertex({place.x0, place.y1}, {part.x0, part.y1});
    batch.vertex({place.x1, place.y1}, {part.x1, part.y1});
    batch.vertex({place.x1, place.y0}, {part.x1, part.y0});
    batch.vertex({place.x0, place.y0}, {part.x0, part.y0});
}

} // namespace velmor
