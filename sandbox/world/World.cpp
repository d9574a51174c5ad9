#include "sandbox/world/World.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace sandbox {

namespace {

constexpr int chunkOf(int coordinate) {
    return coordinate >> 4;
}
constexpr int insideChunk(int coordinate) {
    return coordinate & (chunkEdge - 1);
}

/// No look reaches farther, whatever it is asked for.
constexpr float longestLook = 256;

/// How a ray goes on along one axis, from border to border of the blocks.
struct Walk {
    int block;
    int step;
    float nextBorder;
    float betweenBorders;

    Walk(float from, float direction)
        : block(static_cast<int>(std::floor(from))), step(direction > 0 ? 1 : -1),
          nextBorder(std::numeric_limits<float>::infinity()), betweenBorders(nextBorder) {
        if (direction != 0) {
            betweenBorders = 1 / std::abs(direction);
            const float inside = from - static_cast<float>(block);
            nextBorder = (direction > 0 ? 1 - inside : inside) * betweenBorders;
        }
    }
};

} // namespace

Chunk& World::chunk(int chunkX, int chunkZ) const {
    const std::uint64_t key =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(chunkX)) << 32U | static_cast<std::uint32_t>(chunkZ);
    if (last_ == nullptr || key != lastKey_) {
        const auto found = chunks_.find(key);
        last_ = found != chunks_.end() ? &found->second
                                       : &chunks_.emplace(key, terrain_.chunk(chunkX, chunkZ)).first->second;
        lastKey_ = key;
    }
    return *last_;
}

Block World::blockAt(int x, int y, int z) const {
    if (y < 0 || y >= worldHeight) {
        return Block::Air;
    }
    return chunk(chunkOf(x), chunkOf(z)).at(insideChunk(x), y, insideChunk(z));
}

void World::setBlock(int x, int y, int z, Block block) {
    if (y >= 0 && y < worldHeight) {
        chunk(chunkOf(x), chunkOf(z)).at(insideChunk(x), y, insideChunk(z)) = block;
    }
}

int World::surfaceHeight(int x, int z) const {
    int y = worldHeight;
    while (y > 0 && !isSolid(blockAt(x, y - 1, z))) {
        --y;
    }
    return y;
}

std::optional<BlockHit> World::raycast(velmor::Vec3 from, velmor::Vec3 direction, float distance) const {
    return look(from, direction, distance, [](Block block) { return block != Block::Air && !isFluid(block); });
}

bool World::isClear(velmor::Vec3 from, velmor::Vec3 to) const {
    const velmor::Vec3 way{to.x - from.x, to.y - from.y, to.z - from.z};
    const float distance = std::hypot(way.x, way.y, way.z);
    return distance <= longestLook && !look(from, way, distance, isOpaque);
}

std::optional<BlockHit> World::look(velmor::Vec3 from, velmor::Vec3 direction, float distance,
                                    bool (*stops)(Block)) const {
    const float length = std::hypot(direction.x, direction.y, direction.z);
    if (!std::isfinite(length) || length == 0 || !std::isfinite(from.x + from.y + from.z) || !(distance > 0)) {
        return std::nullopt;
    }
    constexpr float farOff = 1e7F;
    if (std::abs(from.x) > farOff || std::abs(from.y) > farOff || std::abs(from.z) > farOff) {
        return std::nullopt;
    }
    std::array<Walk, 3> axes{Walk{from.x, direction.x / length}, Walk{from.y, direction.y / length},
                             Walk{from.z, direction.z / length}};
    // Faces by axis: x, y, z; the one that looks to the negative side first.
    static constexpr int faces[3][2]{{4, 5}, {0, 1}, {2, 3}};
    BlockFace face = 1;
    float gone = 0;
    const float end = std::min(distance, longestLook);
    while (gone <= end) {
        const Block block = blockAt(axes[0].block, axes[1].block, axes[2].block);
        if (stops(block)) {
            return BlockHit{{axes[0].block, axes[1].block, axes[2].block}, face, gone};
        }
        std::size_t nearest = axes[0].nextBorder < axes[1].nextBorder ? 0 : 1;
        nearest = axes[2].nextBorder < axes[nearest].nextBorder ? 2 : nearest;
        Walk& axis = axes[nearest];
        gone = axis.nextBorder;
        axis.nextBorder += axis.betweenBorders;
        axis.block += axis.step;
        face = faces[nearest][axis.step < 0 ? 1 : 0];
    }
    return std::nullopt;
}

} // namespace sandbox
