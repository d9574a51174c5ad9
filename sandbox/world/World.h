#pragma once

#include "core/host/World.h"
#include "sandbox/world/Terrain.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace sandbox {

/// 0 down, 1 up, 2 negative z, 3 positive z, 4 negative x, 5 positive x.
using BlockFace = int;

struct BlockHit {
    velmor::BlockPosition block;
    BlockFace face{};
    /// From where the ray began, in blocks.
    float distance{};
};

/// The blocks of a dimension, made chunk by chunk when somebody looks at them. What is changed stays changed for as
/// long as this lives. Render thread.
class World {
public:
    /// Dimensions: 0 overworld, 1 nether, 2 end.
    explicit World(std::uint32_t seed, int dimension = 0) : terrain_(seed, dimension) {}

    [[nodiscard]] Block blockAt(int x, int y, int z) const;
    /// Nothing below and above the world.
    void setBlock(int x, int y, int z, Block block);
    /// The lowest y at which one stands in the open: above the highest block that one can't walk through.
    [[nodiscard]] int surfaceHeight(int x, int z) const;
    [[nodiscard]] const Biome& biomeAt(int x, int z) const { return terrain_.biomeAt(x, z); }
    /// The first block that a look meets, plants included and fluids not. `direction` need not be of length 1.
    [[nodiscard]] std::optional<BlockHit> raycast(velmor::Vec3 from, velmor::Vec3 direction, float distance) const;

    /// Whether nothing opaque is between the two places, which may not be farther apart than a look reaches.
    [[nodiscard]] bool isClear(velmor::Vec3 from, velmor::Vec3 to) const;

private:
    /// As raycast(), for the first block that `stops` the look.
    [[nodiscard]] std::optional<BlockHit> look(velmor::Vec3 from, velmor::Vec3 direction, float distance,
                                               bool (*stops)(Block)) const;
    [[nodiscard]] Chunk& chunk(int chunkX, int chunkZ) const;

    Terrain terrain_;
    mutable std::unordered_map<std::uint64_t, Chunk> chunks_;
    /// The chunk that was asked for last, which most often is the next one too.
    mutable std::uint64_t lastKey_{};
    mutable Chunk* last_{};
};

} // namespace sandbox
