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

/// The part of a dimension that is loaded around an actor.
class BlockRegion {
public:
    /// Null where nothing is loaded.
    virtual const BlockRecord* getBlock(const BlockPosition& position) = 0;
    virtual const BiomeRecord* getBiome(const BlockPosition& position) = 0;
    /// What is seen of the block there, in the world; one whole block where nothing is loaded.
    virtual Box getVisualShape(const BlockPosition& position) = 0;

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

/// The chunk of a block, along one axis.
[[nodiscard]] constexpr std::int32_t chunkOf(std::int32_t block) {
    return block >> 4;
}

} // namespace velmor
