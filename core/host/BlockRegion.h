#pragma once

#include "core/host/Geometry.h"
#include "core/host/World.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace velmor {

struct BlockRecord;

struct BiomeRecord {
    std::string name;
    /// Red in the highest byte, then green, blue and alpha.
    std::uint32_t color{};
};

/// The colour of a column of blocks on a map.
struct MapColor {
    Color color{1, 1, 1, 1};
    /// Not 0 where the game found a block; else the colour says nothing.
    std::uint32_t isSet{};
};

/// The part of a dimension that is loaded around an actor.
class BlockRegion {
public:
    /// Null where nothing is loaded.
    virtual const BlockRecord* getBlock(const BlockPosition& position) = 0;
    virtual const BiomeRecord* getBiome(const BlockPosition& position) = 0;
    /// What is seen of the block there, in the world; one whole block where nothing is loaded.
    virtual Box getVisualShape(const BlockPosition& position) = 0;
    /// Whether one sees from one place to the other, past all blocks. False for places that are too far apart.
    virtual bool isClear(const Vec3& from, const Vec3& to) = 0;

protected:
    ~BlockRegion() = default;
};

/// A coordinate without its fraction, towards zero. One that is far outside of any world, or not a number, gives 0.
[[nodiscard]] inline std::int32_t truncated(float coordinate) {
    constexpr float beyondAnyWorld = 2e9F;
    return std::abs(coordinate) < beyondAnyWorld ? static_cast<std::int32_t>(coordinate) : 0;
}

/// The block that a point is in.
[[nodiscard]] inline BlockPosition blockAt(const Vec3& point) {
    return {truncated(std::floor(point.x)), truncated(std::floor(point.y)), truncated(std::floor(point.z))};
}

/// Of a chunk, along x and z.
inline constexpr std::int32_t chunkEdge = 16;

/// The chunk of a block, along one axis.
[[nodiscard]] constexpr std::int32_t chunkOf(std::int32_t block) {
    return block >> 4;
}

/// Counted in chunks.
struct ChunkPosition {
    std::int32_t x{};
    std::int32_t z{};

    friend bool operator==(const ChunkPosition&, const ChunkPosition&) = default;
};

/// The chunk that a point is in.
[[nodiscard]] inline ChunkPosition chunkAt(const Vec3& point) {
    const BlockPosition block = blockAt(point);
    return {chunkOf(block.x), chunkOf(block.z)};
}

} // namespace velmor
