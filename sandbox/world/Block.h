#pragma once

#include <cstdint>
#include <string_view>

namespace sandbox {

enum class Block : std::uint8_t {
    Air,
    Stone,
    GrassBlock,
    Dirt,
    Sand,
    Gravel,
    Snow,
    Bedrock,
    CoalOre,
    IronOre,
    OakLog,
    OakLeaves,
    BirchLog,
    BirchLeaves,
    Cactus,
    Water,
    Lava,
    RedStone,
    PaleStone,
    Poppy,
    Dandelion,
    ShortGrass,
    Chest,
    Count
};

[[nodiscard]] std::string_view blockName(Block block);
/// Nothing is seen through it, and nobody walks through it.
[[nodiscard]] bool isOpaque(Block block);
[[nodiscard]] bool isFluid(Block block);
/// A plant of two crossed faces.
[[nodiscard]] bool isPlant(Block block);
/// No part of the landscape: it is drawn on its own in every frame.
[[nodiscard]] bool isBlockEntity(Block block);
/// One cannot walk through it.
[[nodiscard]] bool isSolid(Block block);

} // namespace sandbox
