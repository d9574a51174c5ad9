#include "modules/hud/PlayerHead.h"

#include "core/host/MatrixMath.h"
#include "core/host/Render.h"
#include "ui/PushedMatrix.h"
#include "ui/TexturedBatch.h"

namespace velmor {
namespace {

/// Of a face of the head in a skin, which is eight times as wide and high.
constexpr float part = 0.125F;
/// How far the face of the hat layer lies to the right of it there.
constexpr float hatOffset = 0.5F;

/// A rectangle in space: its bottom left corner, and the ways from there to the right and upwards.
struct Face {
    Vec3 corner;
    Vec3 right;
    Vec3 up;
};

Vec3 operator+(const Vec3& a, const Vec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

/// `uv` is the top left corner of what it shows.
void addFace(TexturedBatch& batch, const Face& face, Vec2 uv) {
    const auto& [bottomLeft, right, up] = face;
    const Vec3 bottomRight = bottomLeft + right;
    const Vec3 topLeft = bottomLeft + up;
    const Vec3 topRight = bottomRight + up;
    batch.vertexInSpace(bottomLeft, {uv.x, uv.y + part});
    batch.vertexInSpace(bottomRight, {uv.x + part, uv.y + part});
    batch.vertexInSpace(topRight, {uv.x + part, uv.y});
    batch.vertexInSpace(topRight, {uv.x + part, uv.y});
    batch.vertexInSpace(topLeft, uv);
    batch.vertexInSpace(bottomLeft, {uv.x, uv.y + part});
}

/// The three faces that are seen of a cube about the origin. The screen's y leads down.
void addCube(TexturedBatch& batch, float halfEdge, float offset) {
    const float a = halfEdge;
    const float edge = 2 * a;
    addFace(batch, {{-a, a, a}, {edge, 0, 0}, {0, -edge, 0}}, {part + offset, part});
    addFace(batch, {{-a, -a, a}, {edge, 0, 0}, {0, 0, -edge}}, {part + offset, 0});
    addFace(batch, {{-a, a, -a}, {0, 0, edge}, {0, -edge, 0}}, {offset, part});
}

Matrix4 isometricMatrix(Vec2 corner, float edge) {
    // A corner of the cube comes to the front: the second turn is by its angle over the plane of the first.
    constexpr float quarter = 0.7853982F;
    constexpr float tilt = -0.6154729F;
    constexpr float half = 0.70710678F;
    constexpr float size = 0.6F;
    Matrix4 matrix = currentMatrix();
    translate(matrix, {corner.x + edge / 2, corner.y + edge / 2 - 2, -2 * edge});
    rotate(matrix, quarter, {0, 1, 0});
    rotate(matrix, tilt, {half, 0, half});
    scale(matrix, {size, size, size});
    return matrix;
}

} // namespace

void drawFlatHead(const Texture& skin, Vec2 corner, float edge) {
    if (skin == nullptr) {
        return;
    }
    const PushedMatrix moved(1, {corner.x, corner.y - 1});
    TexturedBatch batch(Primitive::Triangles, skin);
    const auto addSquare = [&](float start, float size, float offset) {
        addFace(batch, {{start, start + size, 0}, {size, 0, 0}, {0, -size, 0}}, {part + offset, part});
    };
    addSquare(0, edge, 0);
    addSquare(-edge / 16, edge + edge / 8, hatOffset);
}

void drawIsometricHead(const Texture& skin, Vec2 corner, float edge) {
    if (skin == nullptr) {
        return;
    }
    const PushedMatrix turned(isometricMatrix(corner, edge));
    TexturedBatch batch(Primitive::Triangles, skin);
    addCube(batch, edge / 2, 0);
    addCube(batch, edge / 2 + edge / 16, hatOffset);
}

} // namespace velmor
