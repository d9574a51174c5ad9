#include "sandbox/world/BlockTextures.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace sandbox {

namespace {

struct Pixel {
    int red{};
    int green{};
    int blue{};
    int alpha{255};
};

/// From 0 to 255, and different for each tile.
int noiseAt(Tile tile, int x, int y) {
    std::uint32_t value = static_cast<std::uint32_t>(x) * 374761393U + static_cast<std::uint32_t>(y) * 668265263U +
                          static_cast<std::uint32_t>(tile) * 974711U;
    value = (value ^ value >> 13U) * 1274126177U;
    return static_cast<int>((value ^ value >> 16U) & 0xFFU);
}

/// Like noiseAt, in spots of about two by two pixels that go on at the tile's other side.
int blotchAt(Tile tile, int x, int y) {
    int sum = 0;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            sum += noiseAt(tile, (x + dx) % tileEdge, (y + dy) % tileEdge);
        }
    }
    return sum / 4;
}

Pixel lit(Pixel base, int light) {
    const auto level = [&](int channel) { return std::clamp(channel + light, 0, 255); };
    return {level(base.red), level(base.green), level(base.blue), base.alpha};
}

/// `base`, a little lighter and darker from pixel to pixel, by up to `spread`.
Pixel grainy(Tile tile, int x, int y, Pixel base, int spread) {
    return lit(base, (noiseAt(tile, x, y) + blotchAt(tile, x, y) - 255) * spread / 255);
}

Pixel ore(Tile tile, int x, int y, Pixel spot) {
    const bool inside = blotchAt(tile, x / 2 * 2, y / 2 * 2) > 148 && x > 1 && y > 1 && x < 14 && y < 14;
    return inside ? grainy(tile, x, y, spot, 24) : grainy(Tile::Stone, x, y, {126, 126, 128}, 20);
}

Pixel rings(Tile tile, int x, int y, Pixel wood, Pixel bark) {
    const int ring = std::max(std::abs(2 * x - 15), std::abs(2 * y - 15)) / 2;
    return ring == 7 ? grainy(tile, x, y, bark, 16) : lit(grainy(tile, x, y, wood, 10), ring % 2 == 0 ? -20 : 4);
}

Pixel bark(Tile tile, int x, int y, Pixel base) {
    const int stripe = noiseAt(tile, x, y / 5) % 3;
    return lit(grainy(tile, x, y, base, 10), stripe * 14 - 18);
}

/// A stem with a flower of the colour on top.
Pixel flower(int x, int y, Pixel petal) {
    const int dx = std::abs(x - 8);
    const int dy = std::abs(y - 6);
    if (dx + dy <= 2) {
        return dx + dy == 0 ? Pixel{250, 220, 90} : lit(petal, dx + dy == 2 ? -30 : 0);
    }
    const bool leaf = (y == 12 && (x == 6 || x == 7)) || (y == 11 && (x == 9 || x == 10));
    return (x == 8 && y > 8) || leaf ? Pixel{70, 140, 50} : Pixel{0, 0, 0, 0};
}

Pixel blades(Tile tile, int x, int y) {
    // Each column is a blade of its own height; every third one is left out.
    const int height = 5 + noiseAt(tile, x, 0) % 9;
    const bool blade = noiseAt(tile, x, 1) % 3 != 0 && tileEdge - y <= height;
    return blade ? lit({190, 190, 190}, -4 * (y - 8)) : Pixel{0, 0, 0, 0};
}

/// Red sticks behind a band of black and yellow.
Pixel tntSide(int x, int y) {
    if (y >= 6 && y <= 9) {
        return (x + y) % 8 < 4 ? Pixel{46, 44, 42} : Pixel{240, 196, 40};
    }
    return lit({200, 62, 44}, x % 4 == 0 ? -40 : x % 4 == 1 ? 14 : 0);
}

Pixel planks(Tile tile, int x, int y) {
    const bool seam = y % 4 == 3 || (x == (y / 4 % 2 == 0 ? 5 : 12));
    return lit(grainy(tile, x, y, {176, 140, 86}, 14), seam ? -36 : 0);
}

Pixel pixelOf(Tile tile, int x, int y) {
    switch (tile) {
    case Tile::Stone:
        return grainy(tile, x, y, {126, 126, 128}, 20);
    case Tile::GrassTop:
        return grainy(tile, x, y, {205, 205, 205}, 34);
    case Tile::GrassFringe:
        return y < 3 + noiseAt(tile, x, 0) % 3 ? grainy(Tile::GrassTop, x, y, {200, 200, 200}, 34) : Pixel{0, 0, 0, 0};
    case Tile::Dirt:
        return grainy(tile, x, y, {134, 97, 68}, 26);
    case Tile::Sand:
        return grainy(tile, x, y, {220, 208, 160}, 13);
    case Tile::Gravel:
        return lit(grainy(tile, x, y, {132, 126, 122}, 24), blotchAt(tile, x / 3, y / 3) / 4 - 34);
    case Tile::Snow:
        return grainy(tile, x, y, {240, 247, 252}, 7);
    case Tile::Bedrock:
        return grainy(tile, x, y, {86, 86, 88}, 64);
    case Tile::CoalOre:
        return ore(tile, x, y, {50, 50, 52});
    case Tile::IronOre:
        return ore(tile, x, y, {216, 172, 142});
    case Tile::OakLog:
        return bark(tile, x, y, {104, 82, 50});
    case Tile::OakLogTop:
        return rings(tile, x, y, {184, 148, 92}, {104, 82, 50});
    case Tile::BirchLog:
        return noiseAt(tile, x / 4, y) % 9 == 0 ? Pixel{62, 60, 58} : grainy(tile, x, y, {222, 220, 212}, 12);
    case Tile::BirchLogTop:
        return rings(tile, x, y, {204, 184, 134}, {222, 220, 212});
    case Tile::Leaves: {
        const int leaf = blotchAt(tile, x, y);
        return leaf < 84 ? Pixel{0, 0, 0, 0} : lit({120, 120, 120}, (leaf - 92) / 2 + noiseAt(tile, x, y) / 8);
    }
    case Tile::CactusSide:
        return noiseAt(tile, x, y) % 23 == 0 ? Pixel{225, 230, 190} : lit({84, 138, 60}, x % 4 == 0 ? -28 : x % 4 * 5);
    case Tile::CactusTop:
        return rings(tile, x, y, {112, 160, 82}, {84, 138, 60});
    case Tile::Water: {
        Pixel water = grainy(tile, x / 3, y, {52, 98, 200}, 14);
        water.alpha = 175;
        return water;
    }
    case Tile::Lava:
        return lit({236, 106, 24}, (blotchAt(tile, x / 2, y / 2) - 128) / 2);
    case Tile::RedStone:
        return grainy(tile, x, y, {112, 52, 50}, 26);
    case Tile::PaleStone:
        return grainy(tile, x, y, {222, 224, 166}, 18);
    case Tile::Poppy:
        return flower(x, y, {214, 48, 40});
    case Tile::Dandelion:
        return flower(x, y, {246, 206, 50});
    case Tile::ShortGrass:
        return blades(tile, x, y);
    case Tile::TntSide:
        return tntSide(x, y);
    case Tile::TntTop:
        return std::hypot(x - 7.5, y - 7.5) < 3 ? Pixel{70, 66, 62} : lit({200, 62, 44}, (x + y) % 4 == 0 ? -34 : 0);
    case Tile::Planks:
        return planks(tile, x, y);
    default:
        return {255, 255, 255};
    }
}

Image draw() {
    Image image{atlasEdge, atlasEdge};
    for (int i = 0; i < static_cast<int>(Tile::Count); ++i) {
        for (int y = 0; y < cellEdge; ++y) {
            for (int x = 0; x < cellEdge; ++x) {
                const Pixel pixel =
                    pixelOf(static_cast<Tile>(i), (x + cellMargin) % tileEdge, (y + cellMargin) % tileEdge);
                std::uint8_t* to = image.at(i % tilesPerRow * cellEdge + x, i / tilesPerRow * cellEdge + y);
                to[0] = static_cast<std::uint8_t>(pixel.red);
                to[1] = static_cast<std::uint8_t>(pixel.green);
                to[2] = static_cast<std::uint8_t>(pixel.blue);
                to[3] = static_cast<std::uint8_t>(pixel.alpha);
            }
        }
    }
    return image;
}

} // namespace

Tile tileOf(Block block, int face) {
    const bool end = face < 2;
    switch (block) {
    case Block::GrassBlock:
        return face == 1 ? Tile::GrassTop : Tile::Dirt;
    case Block::Dirt:
        return Tile::Dirt;
    case Block::Sand:
        return Tile::Sand;
    case Block::Gravel:
        return Tile::Gravel;
    case Block::Snow:
        return Tile::Snow;
    case Block::Bedrock:
        return Tile::Bedrock;
    case Block::CoalOre:
        return Tile::CoalOre;
    case Block::IronOre:
        return Tile::IronOre;
    case Block::OakLog:
        return end ? Tile::OakLogTop : Tile::OakLog;
    case Block::BirchLog:
        return end ? Tile::BirchLogTop : Tile::BirchLog;
    case Block::OakLeaves:
    case Block::BirchLeaves:
        return Tile::Leaves;
    case Block::Cactus:
        return end ? Tile::CactusTop : Tile::CactusSide;
    case Block::Water:
        return Tile::Water;
    case Block::Lava:
        return Tile::Lava;
    case Block::RedStone:
        return Tile::RedStone;
    case Block::PaleStone:
        return Tile::PaleStone;
    case Block::Poppy:
        return Tile::Poppy;
    case Block::Dandelion:
        return Tile::Dandelion;
    case Block::ShortGrass:
        return Tile::ShortGrass;
    case Block::Chest:
        return Tile::Planks;
    default:
        return Tile::Stone;
    }
}

bool isTinted(Tile tile) {
    return tile == Tile::GrassTop || tile == Tile::GrassFringe || tile == Tile::Leaves || tile == Tile::ShortGrass;
}

TileUv uvOf(Tile tile) {
    constexpr float size = static_cast<float>(tileEdge) / atlasEdge;
    const auto place = [](int cell) { return static_cast<float>(cell * cellEdge + cellMargin) / atlasEdge; };
    const float u = place(static_cast<int>(tile) % tilesPerRow);
    const float v = place(static_cast<int>(tile) / tilesPerRow);
    return {u, v, u + size, v + size};
}

std::optional<CubeTiles> cubeOf(std::string_view item) {
    if (item == "tnt") {
        return CubeTiles{Tile::TntTop, Tile::TntSide};
    }
    if (item == "oak_planks") {
        return CubeTiles{Tile::Planks, Tile::Planks};
    }
    for (int i = 1; i < static_cast<int>(Block::Count); ++i) {
        const auto block = static_cast<Block>(i);
        if (blockName(block) == item && isSolid(block)) {
            return CubeTiles{tileOf(block, 1), tileOf(block, 3)};
        }
    }
    return std::nullopt;
}

const Image& blockTextures() {
    static const Image image = draw();
    return image;
}

} // namespace sandbox
