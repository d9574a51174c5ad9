#include "sandbox/world/Camera.h"
#include "sandbox/world/WorldOps.h"

#include <array>
#include <cmath>
#include <utility>

namespace sandbox {
namespace {

void appendBoxes(DrawList& list, const char* material, std::vector<Vertex> vertices) {
    list.world.push_back({BatchOp{1, material, {}, std::move(vertices)}, {}, DrawnBy::Game});
}

Matrix4 placeOf(Vec3 place, Vec3 camera) {
    return translation({place.x - camera.x, place.y - camera.y, place.z - camera.z});
}

} // namespace

void appendLightning(DrawList& list, Vec3 feet, Vec3 camera) {
    constexpr float pieceHeight = 4;
    // Where the pieces of the bolt stand beside its foot, from the ground up.
    constexpr std::array<Vec2, 8> pieces{
        {{0, 0}, {0.5F, 0.2F}, {0.2F, 0.9F}, {-0.6F, 0.7F}, {-1.1F, 0.1F}, {-0.7F, -0.8F}, {0.1F, -1}, {0.8F, -0.5F}}};
    std::vector<Vertex> bolt;
    float bottom = 0;
    for (const Vec2 piece : pieces) {
        const Matrix4 matrix = placeOf({feet.x + piece.x, feet.y + bottom, feet.z + piece.y}, camera);
        for (const float half : {0.45F, 0.18F}) {
            const Color color{2.2F, 2.2F, 2.6F, half > 0.3F ? 0.3F : 1};
            appendBox(bolt, {-half, 0, -half}, {half, pieceHeight, half}, color, matrix);
        }
        bottom += pieceHeight;
    }
    appendBoxes(list, "entity", std::move(bolt));
}

void appendParticles(DrawList& list, Vec3 place, Color color, float age, Vec3 camera) {
    constexpr int count = 10;
    constexpr float half = 0.04F;
    std::vector<Vertex> sparks;
    for (int i = 0; i < count; ++i) {
        const auto number = static_cast<float>(i);
        const float angle = number * 2.4F;
        const float away = 0.3F + (0.04F + 0.01F * number) * age;
        const float up = 0.15F * std::sin(number * 1.7F) + 0.05F * age;
        const Matrix4 matrix =
            placeOf({place.x + std::cos(angle) * away, place.y + up, place.z + std::sin(angle) * away}, camera);
        appendBox(sparks, {-half, -half, -half}, {half, half, half}, color, matrix);
    }
    appendBoxes(list, "particle", std::move(sparks));
}

void appendChest(DrawList& list, const velmor::BlockPosition& block, Vec3 camera) {
    const Vec3 corner{static_cast<float>(block.x), static_cast<float>(block.y), static_cast<float>(block.z)};
    const Matrix4 matrix = placeOf(corner, camera);
    constexpr Color wood{0.62F, 0.42F, 0.18F, 1};
    constexpr Color dark{0.25F, 0.17F, 0.08F, 1};
    std::vector<Vertex> chest;
    appendBox(chest, {0.06F, 0, 0.06F}, {0.94F, 0.56F, 0.94F}, wood, matrix);
    appendBox(chest, {0.07F, 0.56F, 0.07F}, {0.93F, 0.62F, 0.93F}, dark, matrix);
    appendBox(chest, {0.06F, 0.62F, 0.06F}, {0.94F, 0.88F, 0.94F}, wood, matrix);
    appendBox(chest, {0.44F, 0.48F, 0.94F}, {0.56F, 0.7F, 0.99F}, {0.8F, 0.8F, 0.78F, 1}, matrix);
    appendBox(chest, {0.44F, 0.48F, 0.01F}, {0.56F, 0.7F, 0.06F}, {0.8F, 0.8F, 0.78F, 1}, matrix);
    appendBoxes(list, "block_entity", std::move(chest));
}

} // namespace sandbox
