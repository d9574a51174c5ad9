#pragma once

#include "sandbox/present/Image.h"
#include "sandbox/world/Block.h"

#include <cstdint>

namespace sandbox {

/// The tiles of the picture `blocks`, 16 pixels wide and high, eight a row. Those of grass and leaves are grey, for a
/// tint.
enum class Tile : std::uint8_t {
    Stone,
    GrassTop,
    GrassFringe,
    Dirt,
    Sand,
    Gravel,
    Snow,
    Bedrock,
    CoalOre,
    IronOre,
    OakLog,
    OakLogTop,
    BirchLog,
    BirchLogTop,
    Leaves,
    CactusSide,
    CactusTop,
    Water,
    Lava,
    RedStone,
    PaleStone,
    Poppy,
    Dandelion,
    ShortGrass,
    TntSide,
    TntTop,
    Planks,
    Plain,
    Count
};

inline constexpr int tileEdge = 16;
inline constexpr int tilesPerRow = 8;
/// Edge of the whole picture, in pixels.
inline constexpr int atlasEdge = tileEdge * tilesPerRow;

/// Faces as in BlockHit. Grass has Dirt at its sides, and GrassFringe to be laid over it.
[[nodiscard]] Tile tileOf(Block block, int face);
/// Whether the tile is grey and takes the biome's foliage colour.
[[nodiscard]] bool isTinted(Tile tile);

struct TileUv {
    float u0{};
    float v0{};
    float u1{};
    float v1{};
};
[[nodiscard]] TileUv uvOf(Tile tile);

/// Made once.
[[nodiscard]] const Image& blockTextures();

} // namespace sandbox
