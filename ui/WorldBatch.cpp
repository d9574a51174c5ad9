#include "ui/WorldBatch.h"

#include "ui/RenderFrame.h"

#include <algorithm>
#include <utility>

namespace velmor {
namespace {

/// Corners of a box by their bits: 1 the high end of x, 2 of y, 4 of z. Against the clock for who looks at the face
/// from outside, from its top left corner on.
constexpr std::array<std::array<int, 4>, allFaces.size()> faceCorners{
    {{4, 0, 1, 5}, {2, 6, 7, 3}, {3, 1, 0, 2}, {6, 4, 5, 7}, {2, 0, 4, 6}, {7, 5, 1, 3}}};
/// The corners of the two triangles of a face.
constexpr std::array<std::size_t, 6> triangleCorners{0, 1, 2, 0, 2, 3};
/// Of the four corners.
constexpr std::array<Vec2, 4> textureCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

Vec3 cornerOf(const Box& box, int bits) {
    return {(bits & 1 ? box.high : box.low).x, (bits & 2 ? box.high : box.low).y, (bits & 4 ? box.high : box.low).z};
}

const std::array<int, 4>& cornersOf(Face face) {
    return faceCorners[static_cast<std::size_t>(face)];
}

} // namespace

WorldBatch::WorldBatch(Primitive primitive, Material* material, Texture texture)
    : material_(material), texture_(std::move(texture)) {
    renderFrame.tessellator->begin(primitive, 0, 0);
}

WorldBatch::~WorldBatch() {
    if (texture_ == nullptr) {
        renderFrame.tessellator->flush(renderFrame.screenContext, material_);
    } else {
        renderFrame.tessellator->flushTextured(renderFrame.screenContext, material_, texture_);
    }
}

void WorldBatch::color(const Color& color) {
    renderFrame.tessellator->color(color.r, color.g, color.b, color.a);
}

void WorldBatch::vertex(const Vec3& place) {
    renderFrame.tessellator->vertex(place.x, place.y, place.z);
}

void WorldBatch::face(const Box& box, Face face) {
    for (const std::size_t corner : triangleCorners) {
        vertex(cornerOf(box, cornersOf(face)[corner]));
    }
}

void WorldBatch::texturedFace(const Box& box, Face face) {
    for (const std::size_t corner : triangleCorners) {
        const Vec3 place = cornerOf(box, cornersOf(face)[corner]);
        renderFrame.tessellator->vertexUv(place.x, place.y, place.z, textureCorners[corner].x,
                                          textureCorners[corner].y);
    }
}

void WorldBatch::box(const Box& box) {
    for (const Face side : allFaces) {
        face(box, side);
    }
}

void WorldBatch::stroke(std::span<const Vec3> places, const Color& color, const Color& connector) {
    const Color unseen{connector.r, connector.g, connector.b, 0};
    this->color(unseen);
    vertex(places.front());
    this->color(color);
    for (const Vec3& place : places) {
        vertex(place);
    }
    this->color(unseen);
    vertex(places.back());
}

void WorldBatch::outline(const Box& box, const Color& color) {
    // Around the bottom, up and around the top; then the three edges that this left out.
    constexpr std::array ring{0, 1, 5, 4, 0, 2, 3, 7, 6, 2};
    std::array<Vec3, ring.size()> places;
    std::transform(ring.begin(), ring.end(), places.begin(), [&](int bits) { return cornerOf(box, bits); });
    stroke(places, color, color);
    for (const int bits : {1, 5, 4}) {
        stroke(std::array{cornerOf(box, bits), cornerOf(box, bits + 2)}, color, color);
    }
}

Vec3 fromCamera(const Vec3& place) {
    const Vec3& camera = renderFrame.cameraPos;
    return {place.x - camera.x, place.y - camera.y, place.z - camera.z};
}

Vec3 fromCamera(const ChunkPosition& chunk) {
    // Far out a float doesn't hold every corner.
    const auto away = [](std::int32_t chunk, float camera) {
        return static_cast<float>(double{chunkEdge} * chunk - double{camera});
    };
    return {away(chunk.x, renderFrame.cameraPos.x), 0, away(chunk.z, renderFrame.cameraPos.z)};
}

Box fromCamera(const Box& box) {
    return {fromCamera(box.low), fromCamera(box.high)};
}

Box grown(const Box& box, float margin) {
    return {{box.low.x - margin, box.low.y - margin, box.low.z - margin},
            {box.high.x + margin, box.high.y + margin, box.high.z + margin}};
}

Box insetFace(const Box& box, Face face, float inset) {
    // Of each two faces the first one lies at the low end.
    static constexpr std::array<float Vec3::*, 3> axes{&Vec3::y, &Vec3::z, &Vec3::x};
    const auto number = static_cast<std::size_t>(face);
    float Vec3::*const axis = axes[number / 2];
    Box result = grown(box, -inset);
    result.low.*axis = result.high.*axis = (number % 2 == 0 ? box.low : box.high).*axis;
    return result;
}

} // namespace velmor
