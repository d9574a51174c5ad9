#include "modules/gameplay/world/SlimeChunk.h"

#include "core/Client.h"
#include "core/host/Actor.h"
#include "core/host/SlimeChunk.h"
#include "ui/RenderFrame.h"
#include "ui/WorldBatch.h"

#include <algorithm>
#include <cstdlib>

namespace velmor {
namespace {

constexpr std::int32_t smallestRadius = 1;
constexpr std::int32_t largestRadius = 32;

/// The band of that width along the edges of a flat box.
void addBand(WorldBatch& batch, const Box& area, float width, Face face) {
    const auto& [low, high] = area;
    batch.face({low, {high.x, low.y, low.z + width}}, face);
    batch.face({{low.x, low.y, high.z - width}, high}, face);
    batch.face({{low.x, low.y, low.z + width}, {low.x + width, low.y, high.z - width}}, face);
    batch.face({{high.x - width, low.y, low.z + width}, {high.x, low.y, high.z - width}}, face);
}

} // namespace

SlimeChunk::SlimeChunk() : Module(0, 0, "Displays slime chunks around you") {
    addInt("Radius", "Chunk radius to check", &radius, smallestRadius, largestRadius);
    addFloat("Vertical camera offset", "", &verticalOffset, -128, 64);
    addColor("Color", "Color of the chunks", &color);
    addColor("Outline color", "Color of the chunk outlines", &outlineColor);
    addFloat("Outline thickness", "Thickness of the chunk outlines", &outlineThickness, 0.1F, 2);
}

void SlimeChunk::onRenderWorld() {
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr) {
        return;
    }
    lookAround({chunkAt(player->state.position), std::clamp(radius, smallestRadius, largestRadius)});
    if (slimeChunks_.empty()) {
        return;
    }
    // Seen from where the camera is.
    const Face face = verticalOffset > 0 ? Face::Down : Face::Up;
    setShaderColor(1, 1, 1, 1);
    WorldBatch batch(Primitive::Triangles, renderFrame.materialWorldFill);
    for (const ChunkPosition& chunk : slimeChunks_) {
        const Vec3 corner = fromCamera(chunk);
        const Box area{{corner.x, verticalOffset, corner.z},
                       {corner.x + chunkEdge, verticalOffset, corner.z + chunkEdge}};
        batch.color(color);
        batch.face(insetFace(area, face, outlineThickness), face);
        batch.color(outlineColor);
        addBand(batch, area, outlineThickness, face);
    }
}

bool SlimeChunk::Square::holds(const ChunkPosition& chunk) const {
    return std::abs(chunk.x - middle.x) <= radius && std::abs(chunk.z - middle.z) <= radius;
}

void SlimeChunk::lookAround(const Square& wanted) {
    if (wanted == known_) {
        return;
    }
    std::erase_if(slimeChunks_, [&](const ChunkPosition& chunk) { return !wanted.holds(chunk); });
    const auto& [middle, reach] = wanted;
    for (std::int32_t z = middle.z - reach; z <= middle.z + reach; ++z) {
        for (std::int32_t x = middle.x - reach; x <= middle.x + reach; ++x) {
            if (!known_.holds({x, z}) && isSlimeChunk(x, z)) {
                slimeChunks_.push_back({x, z});
            }
        }
    }
    known_ = wanted;
}

} // namespace velmor
