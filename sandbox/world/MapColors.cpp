#include "sandbox/world/MapColors.h"

#include "sandbox/world/BlockTextures.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace sandbox {
namespace {

constexpr int top = 1;

velmor::Color scaled(const velmor::Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

/// The mean of a tile's opaque pixels.
velmor::Color meanColor(Tile tile) {
    const Image& image = blockTextures();
    const TileUv uv = uvOf(tile);
    const int left = static_cast<int>(uv.u0 * atlasEdge);
    const int upper = static_cast<int>(uv.v0 * atlasEdge);
    std::array<float, 3> sums{};
    float count = 0;
    for (int i = 0; i < tileEdge * tileEdge; ++i) {
        const std::uint8_t* const pixel = image.at(left + i % tileEdge, upper + i / tileEdge);
        if (pixel[3] != 0) {
            ++count;
            std::transform(sums.begin(), sums.end(), pixel, sums.begin(),
                           [](float sum, std::uint8_t channel) { return sum + static_cast<float>(channel) / 255; });
        }
    }
    count = std::max(count, 1.0F);
    return {sums[0] / count, sums[1] / count, sums[2] / count, 1};
}

velmor::Color tileColor(Tile tile) {
    static const auto colors = [] {
        std::array<velmor::Color, static_cast<std::size_t>(Tile::Count)> all{};
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i] = meanColor(static_cast<Tile>(i));
        }
        return all;
    }();
    return colors[static_cast<std::size_t>(tile)];
}

velmor::Color tinted(const velmor::Color& color, std::uint32_t tint) {
    const auto channel = [&](int shift) { return static_cast<float>(tint >> shift & 0xFFU) / 255; };
    return {color.r * channel(16), color.g * channel(8), color.b * channel(0), color.a};
}

bool isSeen(Block block) {
    return block != Block::Air && !isPlant(block);
}

/// Of the topmost block that a map shows; -1 if there is none.
int seenHeight(const World& world, int x, int z) {
    int y = worldHeight - 1;
    while (y >= 0 && !isSeen(world.blockAt(x, y, z))) {
        --y;
    }
    return y;
}

float depthShade(const World& world, int x, int y, int z) {
    constexpr int deepest = 10;
    int depth = 0;
    while (depth < deepest && isFluid(world.blockAt(x, y - depth, z))) {
        ++depth;
    }
    return 1.1F - 0.04F * static_cast<float>(depth);
}

float slopeShade(int height, int northern) {
    return height > northern ? 1.12F : height < northern ? 0.8F : 0.97F;
}

} // namespace

std::optional<velmor::Color> mapColor(const World& world, int x, int z) {
    const int y = seenHeight(world, x, z);
    if (y < 0) {
        return std::nullopt;
    }
    const Block block = world.blockAt(x, y, z);
    const Tile tile = tileOf(block, top);
    const velmor::Color plain = tileColor(tile);
    const velmor::Color color = isTinted(tile) ? tinted(plain, world.biomeAt(x, z).foliage) : plain;
    const float shade = isFluid(block) ? depthShade(world, x, y, z) : slopeShade(y, seenHeight(world, x, z - 1));
    const velmor::Color lit = scaled(color, shade);
    return velmor::Color{std::min(lit.r, 1.0F), std::min(lit.g, 1.0F), std::min(lit.b, 1.0F), 1};
}

} // namespace sandbox
