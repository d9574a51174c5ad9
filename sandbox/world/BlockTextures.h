#pragma once

#include "sandbox/present/Image.h"
#include "sandbox/world/Block.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace sandbox {

/// The tiles of the picture `blocks`, 16 pixels wide and high, each in a cell that it fills over and over, so that no
/// rounding shows the next tile at its edge. Those of grass and leaves are grey, for a tint.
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
inline constexpr int cellEdge = 2 * tileEdge;
/// From the corner of the cell to the corner of the tile, in pixels.
inline constexpr int cellMargin = tileEdge / 2;
inline constexpr int tilesPerRow = 8;
/// Edge of the whole picture, in pixels.
inline constexpr int atlasEdge = cellEdge * tilesPerRow;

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

/// The tiles of the cube that an item is placed as; nullopt for items that aren't cubes.
struct CubeTiles {
    Tile top{};
    Tile side{};
};
[[nodiscard]] std::optional<CubeTiles> cubeOf(std::string_view item);
/// The tint of grass and leaves where there is no biome, as in Biome.
inline constexpr std::uint32_t itemFoliage = 0xFF86B85A;

/// Made once.
[[nodiscard]] const Image& blockTextures();

} // namespace sandbox
