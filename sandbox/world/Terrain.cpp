#include "sandbox/world/Terrain.h"

#include <algorithm>
#include <cmath>

namespace sandbox {

namespace {

constexpr Biome plains{"Plains", 0xFFB4E67C, 0xFF86B85A, 0.6F};
constexpr Biome forest{"Forest", 0xFF7FE08C, 0xFF62A445, 0.5F};
constexpr Biome birchForest{"Birch Forest", 0xFFA8E6A2, 0xFF7DB25C, 0.45F};
constexpr Biome desert{"Desert", 0xFFFFD27A, 0xFFB5B060, 1.0F};
constexpr Biome beach{"Beach", 0xFFFADE8C, 0xFF8CB466, 0.7F};
constexpr Biome ocean{"Ocean", 0xFF8FC4FF, 0xFF7EB062, 0.5F};
constexpr Biome mountains{"Mountains", 0xFFCDD5DE, 0xFF74A268, 0.25F};
constexpr Biome snowyPlains{"Snowy Plains", 0xFFE8F2FF, 0xFF80A890, 0.0F};
constexpr Biome emberWastes{"Ember Wastes", 0xFFFFA07A, 0xFF6B5A30, 1.0F};
constexpr Biome voidIsles{"Void Isles", 0xFFC8C8FF, 0xFF808070, 0.5F};

constexpr int snowLine = 74;
constexpr int lavaLevel = 32;
/// Leaves reach this far from their trunk.
constexpr int treeReach = 2;

Block netherBlock(int height, int ceiling, int y) {
    return y <= height || y >= ceiling ? Block::RedStone : y < lavaLevel ? Block::Lava : Block::Air;
}

Block endBlock(int height, int bottom, int y) {
    return y <= height && y >= bottom ? Block::PaleStone : Block::Air;
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

} // namespace

std::uint32_t Terrain::hash(int x, int y, int z) const {
    std::uint32_t value = seed_ * 0x9E3779B1U + static_cast<std::uint32_t>(dimension_);
    for (const int part : {x, y, z}) {
        value = (value ^ static_cast<std::uint32_t>(part)) * 0x85EBCA6BU;
        value ^= value >> 15U;
        value *= 0xC2B2AE35U;
        value ^= value >> 13U;
    }
    return value;
}

float Terrain::noise(int x, int z, float size, int layer) const {
    const float fx = static_cast<float>(x) / size;
    const float fz = static_cast<float>(z) / size;
    const int x0 = static_cast<int>(std::floor(fx));
    const int z0 = static_cast<int>(std::floor(fz));
    const auto corner = [&](int dx, int dz) {
        return static_cast<float>(hash(x0 + dx, layer, z0 + dz) & 0xFFFFU) / 32767.5F - 1;
    };
    const float tx = smooth(fx - static_cast<float>(x0));
    const float tz = smooth(fz - static_cast<float>(z0));
    return std::lerp(std::lerp(corner(0, 0), corner(1, 0), tx), std::lerp(corner(0, 1), corner(1, 1), tx), tz);
}

int Terrain::groundHeight(int x, int z) const {
    const float rough = noise(x, z, 13, 2) * 1.2F + noise(x, z, 37, 3) * 3;
    if (dimension_ == 1) {
        return static_cast<int>(36 + noise(x, z, 60, 0) * 12 + rough);
    }
    if (dimension_ == 2) {
        const float away = std::hypot(static_cast<float>(x), static_cast<float>(z));
        return static_cast<int>(62 - away * away / 900 + rough);
    }
    const float land = noise(x, z, 190, 0) * 12 + noise(x, z, 80, 4) * 5;
    const float peaks = std::max(0.0F, noise(x, z, 150, 1) + 0.1F);
    return static_cast<int>(seaLevel + 5 + land + peaks * peaks * 42 * (1 + 0.3F * noise(x, z, 24, 5)) + rough);
}

Terrain::Column Terrain::columnAt(int x, int z) const {
    const int height = std::clamp(groundHeight(x, z), 1, worldHeight - 16);
    if (dimension_ != 0) {
        const bool nether = dimension_ == 1;
        const float limit = nether ? 96 + noise(x, z, 22, 10) * 10 : 44 + noise(x, z, 18, 11) * 6;
        return {height, static_cast<int>(limit), nether ? emberWastes : voidIsles};
    }
    const float warmth = noise(x, z, 260, 6) + noise(x, z, 30, 7) * 0.08F;
    const float rain = noise(x, z, 170, 8) + noise(x, z, 25, 9) * 0.08F;
    const Biome& biome = height < seaLevel - 1    ? ocean
                         : height < seaLevel + 2  ? beach
                         : height > seaLevel + 24 ? mountains
                         : warmth > 0.42F         ? desert
                         : warmth < -0.45F        ? snowyPlains
                         : rain > 0.45F           ? birchForest
                         : rain > 0.0F            ? forest
                                                  : plains;
    return {height, 0, biome};
}

const Biome& Terrain::biomeAt(int x, int z) const {
    return columnAt(x, z).biome;
}

Block Terrain::overworldBlock(const Column& column, int x, int y, int z) const {
    if (y > column.height) {
        return y < seaLevel ? Block::Water : Block::Air;
    }
    const bool sandy = &column.biome == &desert || &column.biome == &beach;
    const int depth = column.height - y;
    if (depth < 4 && (sandy || column.height < seaLevel)) {
        return column.height < seaLevel - 6 ? Block::Gravel : Block::Sand;
    }
    const bool bare = &column.biome == &mountains && column.height > snowLine - 8 + static_cast<int>(hash(x, 0, z) % 4);
    if (depth == 0 &&
        (&column.biome == &snowyPlains || column.height > snowLine + static_cast<int>(hash(x, 1, z) % 3))) {
        return Block::Snow;
    }
    if (depth < 4 && !bare) {
        return depth == 0 ? Block::GrassBlock : Block::Dirt;
    }
    const std::uint32_t vein = hash(x / 2, y / 2, z / 2) % 60;
    return vein == 0 ? Block::CoalOre : vein == 1 ? Block::IronOre : Block::Stone;
}

Chunk Terrain::chunk(int chunkX, int chunkZ) const {
    Chunk chunk;
    const auto eachColumn = [&](int reach, auto&& visit) {
        for (int localZ = -reach; localZ < chunkEdge + reach; ++localZ) {
            for (int localX = -reach; localX < chunkEdge + reach; ++localX) {
                const int x = chunkX * chunkEdge + localX;
                const int z = chunkZ * chunkEdge + localZ;
                visit(localX, localZ, x, z, columnAt(x, z));
            }
        }
    };
    eachColumn(0, [&](int localX, int localZ, int x, int z, const Column& column) {
        for (int y = 0; y < worldHeight; ++y) {
            Block& block = chunk.at(localX, y, localZ);
            block = dimension_ == 1   ? netherBlock(column.height, column.limit, y)
                    : dimension_ == 2 ? endBlock(column.height, column.limit, y)
                                      : overworldBlock(column, x, y, z);
            if (dimension_ != 2 && y <= static_cast<int>(hash(x, 2, z) % 3)) {
                block = Block::Bedrock;
            }
        }
        plantSmall(chunk, localX, localZ, column, hash(x, 3, z) % 1000);
    });
    eachColumn(treeReach, [&](int localX, int localZ, int x, int z, const Column& column) {
        plantTree(chunk, localX, localZ, column, hash(x, 4, z) % 1000);
    });
    return chunk;
}

void Terrain::plantSmall(Chunk& chunk, int localX, int localZ, const Column& column, std::uint32_t chance) const {
    const Block ground = chunk.at(localX, column.height, localZ);
    Block& above = chunk.at(localX, column.height + 1, localZ);
    if (ground == Block::GrassBlock && above == Block::Air) {
        above = chance < 90    ? Block::ShortGrass
                : chance < 100 ? Block::Poppy
                : chance < 112 ? Block::Dandelion
                               : Block::Air;
    } else if (ground == Block::Sand && &column.biome == &desert && chance < 6) {
        for (int y = 1; y <= 1 + static_cast<int>(chance % 3); ++y) {
            chunk.at(localX, column.height + y, localZ) = Block::Cactus;
        }
    }
}

bool Terrain::hasTree(const Column& column, std::uint32_t chance) const {
    const bool wooded = &column.biome == &forest || &column.biome == &birchForest;
    const std::uint32_t density = wooded ? 22 : &column.biome == &plains ? 2 : &column.biome == &mountains ? 3 : 0;
    return chance < density && column.height < snowLine - 10;
}

void Terrain::plantTree(Chunk& chunk, int localX, int localZ, const Column& column, std::uint32_t chance) const {
    if (!hasTree(column, chance)) {
        return;
    }
    const auto put = [&](int dx, int y, int dz, Block block) {
        const int x = localX + dx;
        const int z = localZ + dz;
        // A trunk grows through the leaves of other trees.
        if (x >= 0 && x < chunkEdge && z >= 0 && z < chunkEdge && (isOpaque(block) || !isSolid(chunk.at(x, y, z)))) {
            chunk.at(x, y, z) = block;
        }
    };
    const bool birch = &column.biome == &birchForest;
    const int top = column.height + 4 + static_cast<int>(chance % 3);
    for (int y = top - 2; y <= top + 1; ++y) {
        const int radius = y < top ? treeReach : 1;
        for (int dz = -radius; dz <= radius; ++dz) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const bool corner = std::abs(dx) == radius && std::abs(dz) == radius;
                if (!corner || (y != top + 1 && (chance + static_cast<std::uint32_t>(y + dx * 3 + dz)) % 2 == 0)) {
                    put(dx, y, dz, birch ? Block::BirchLeaves : Block::OakLeaves);
                }
            }
        }
    }
    for (int y = column.height + 1; y < top; ++y) {
        put(0, y, 0, birch ? Block::BirchLog : Block::OakLog);
    }
}

} // namespace sandbox
