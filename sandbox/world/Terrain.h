#pragma once

#include "sandbox/world/Biome.h"
#include "sandbox/world/Block.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace sandbox {

inline constexpr int chunkEdge = 16;
inline constexpr int worldHeight = 128;
/// The lowest y without water.
inline constexpr int seaLevel = 40;

struct Chunk {
    /// By (y * 16 + z) * 16 + x.
    std::array<Block, static_cast<std::size_t>(chunkEdge* chunkEdge* worldHeight)> blocks{};

    [[nodiscard]] Block& at(int x, int y, int z) { return blocks[index(x, y, z)]; }
    [[nodiscard]] Block at(int x, int y, int z) const { return blocks[index(x, y, z)]; }

private:
    static std::size_t index(int x, int y, int z) {
        return static_cast<std::size_t>((y * chunkEdge + z) * chunkEdge + x);
    }
};

/// The shape of the land, worked out from nothing but a seed, a dimension (0 overworld, 1 nether, 2 end) and a place:
/// what stands in a chunk doesn't depend on which other chunks were made before.
class Terrain {
public:
    Terrain(std::uint32_t seed, int dimension) : seed_(seed), dimension_(dimension) {}

    [[nodiscard]] Chunk chunk(int chunkX, int chunkZ) const;
    [[nodiscard]] const Biome& biomeAt(int x, int z) const;

private:
    /// What a column is made of.
    struct Column {
        /// Of the topmost block of the ground.
        int height;
        /// In the nether where the ceiling begins, in the end where the island does.
        int limit;
        const Biome& biome;
    };

    [[nodiscard]] Column columnAt(int x, int z) const;
    [[nodiscard]] int groundHeight(int x, int z) const;
    [[nodiscard]] Block overworldBlock(const Column& column, int x, int y, int z) const;
    /// Flowers and grass, cacti, or nothing.
    void plantSmall(Chunk& chunk, int localX, int localZ, const Column& column, std::uint32_t chance) const;
    /// The part of a tree that stands in the chunk; its trunk may be outside.
    void plantTree(Chunk& chunk, int localX, int localZ, const Column& column, std::uint32_t chance) const;
    [[nodiscard]] bool hasTree(const Column& column, std::uint32_t chance) const;
    [[nodiscard]] std::uint32_t hash(int x, int y, int z) const;
    /// Smooth, from -1 to 1, with bumps about `size` blocks wide. Each layer is a noise of its own.
    [[nodiscard]] float noise(int x, int z, float size, int layer) const;

    std::uint32_t seed_;
    int dimension_;
};

} // namespace sandbox
