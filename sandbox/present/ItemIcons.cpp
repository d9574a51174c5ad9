#include "sandbox/present/ItemIcons.h"

#include "sandbox/present/IconCanvas.h"
#include "sandbox/world/BlockTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace sandbox {

namespace {

constexpr IconColor wood = 0x8A6238;
constexpr IconColor bone = 0xE8E6DC;
constexpr IconColor steel = 0xC9CCD1;

struct Named {
    std::string_view word;
    IconColor color;
};

/// What things are made of or coloured with, by a word in their name.
constexpr std::array<Named, 28> stuffs{{
    {"wooden", 0xA27845}, {"leather", 0x9C5B35},  {"stone", 0x909092},   {"chainmail", 0x8A8F98}, {"iron", 0xD6D9DE},
    {"golden", 0xF6CF46}, {"gold", 0xF6CF46},     {"diamond", 0x4FDDD2}, {"netherite", 0x4E454B}, {"emerald", 0x35C968},
    {"lapis", 0x2F55B8},  {"redstone", 0xC3261C}, {"coal", 0x34343A},    {"copper", 0xD07A55},    {"ender", 0x1F8F78},
    {"white", 0xEDEEEE},  {"orange", 0xEE8A27},   {"magenta", 0xC25BB8}, {"yellow", 0xF4CE3B},    {"lime", 0x7BC02A},
    {"pink", 0xEE9CB4},   {"gray", 0x6E7478},     {"cyan", 0x1E95A0},    {"purple", 0x8138B4},    {"blue", 0x3F55B4},
    {"brown", 0x7C5233},  {"green", 0x5B7B22},    {"red", 0xB8332B},
}};

bool has(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

bool hasAny(std::string_view name, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) { return has(name, word); });
}

/// A colour of the name's own, for what has no other.
IconColor colorByName(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char character : name) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
    }
    return 0x606060U + (hash & 0x7F7F7FU);
}

IconColor stuffOf(std::string_view name) {
    const auto found =
        std::find_if(stuffs.begin(), stuffs.end(), [&](const Named& each) { return has(name, each.word); });
    return found != stuffs.end() ? found->color : colorByName(name);
}

void sword(IconCanvas& icon, IconColor stuff) {
    icon.line(6, 9, 13, 2, 2.2F, stuff);
    icon.line(2.5F, 12.5F, 5, 10, 1.5F, wood);
    icon.line(3, 8, 7, 12, 1.5F, shaded(stuff, 0.8F));
    icon.disc(2, 13, 0.9F, shaded(stuff, 0.9F));
    icon.dot(12, 2, shaded(stuff, 1.4F));
    icon.dot(10, 4, shaded(stuff, 1.4F));
}

void handle(IconCanvas& icon) {
    icon.line(3, 13, 11, 5, 1.5F, wood);
}

void pickaxe(IconCanvas& icon, IconColor stuff) {
    handle(icon);
    icon.line(6, 3, 10, 3, 2, stuff);
    icon.line(10, 3, 13, 6, 2.4F, stuff);
    icon.line(13, 6, 13, 10, 2, stuff);
}

void axe(IconCanvas& icon, IconColor stuff) {
    handle(icon);
    icon.disc(9.5F, 4.5F, 2.9F, stuff);
    icon.line(7, 3, 7, 7, 1.6F, stuff);
}

void shovel(IconCanvas& icon, IconColor stuff) {
    handle(icon);
    icon.disc(11.5F, 4.5F, 2.6F, stuff);
}

void helmet(IconCanvas& icon, IconColor stuff) {
    icon.disc(7.5F, 8, 5.6F, stuff);
    icon.erase(0, 10, 15, 15);
    icon.rect(2, 8, 4, 12, stuff);
    icon.rect(11, 8, 13, 12, stuff);
    icon.erase(5, 9, 10, 15);
}

void chestplate(IconCanvas& icon, IconColor stuff) {
    icon.rect(4, 4, 11, 13, stuff);
    icon.rect(1, 3, 4, 7, stuff);
    icon.rect(11, 3, 14, 7, stuff);
    icon.erase(6, 2, 9, 5);
    icon.line(7.5F, 8, 7.5F, 12, 1, shaded(stuff, 0.8F));
}

void leggings(IconCanvas& icon, IconColor stuff) {
    icon.rect(3, 2, 12, 5, stuff);
    icon.rect(3, 5, 6, 13, stuff);
    icon.rect(9, 5, 12, 13, stuff);
    icon.rect(4, 3, 11, 3, shaded(stuff, 0.8F));
}

void boots(IconCanvas& icon, IconColor stuff) {
    icon.rect(3, 4, 5, 11, stuff);
    icon.rect(10, 4, 12, 11, stuff);
    icon.rect(1, 10, 5, 12, stuff);
    icon.rect(10, 10, 14, 12, stuff);
}

void shield(IconCanvas& icon, IconColor stuff) {
    icon.rect(3, 2, 12, 9, stuff);
    icon.line(5, 9, 7, 13, 2.5F, stuff);
    icon.line(10, 9, 8, 13, 2.5F, stuff);
    icon.rect(7, 3, 8, 12, shaded(stuff, 0.8F));
    icon.rect(4, 5, 11, 6, shaded(stuff, 0.8F));
}

void bow(IconCanvas& icon, IconColor) {
    icon.line(3, 12, 12, 3, 1, bone);
    icon.line(3, 12, 5, 5, 1.6F, wood);
    icon.line(5, 5, 12, 3, 1.6F, wood);
    icon.disc(5, 5, 1.2F, shaded(wood, 0.8F));
}

void arrow(IconCanvas& icon, IconColor) {
    icon.line(4, 11, 11, 4, 1, wood);
    icon.line(10, 2, 13, 2, 1, steel);
    icon.line(13, 2, 13, 5, 1, steel);
    icon.line(11, 4, 13, 2, 1.5F, steel);
    icon.line(2, 11, 4, 13, 1, bone);
    icon.line(3, 12, 5, 10, 2, bone);
}

void apple(IconCanvas& icon, IconColor stuff) {
    icon.disc(5.8F, 9, 3.9F, stuff);
    icon.disc(9.2F, 9, 3.9F, stuff);
    icon.line(8, 5, 9, 2, 1, wood);
    icon.line(9, 4, 12, 3, 1.4F, 0x5FA83A);
    icon.dot(4, 7, 0xFFFFFF);
}

void pearl(IconCanvas& icon, IconColor stuff) {
    icon.disc(7.5F, 7.5F, 5.2F, stuff);
    icon.disc(8, 8, 2.4F, shaded(stuff, 0.6F));
    icon.dot(5, 5, shaded(stuff, 1.9F));
    icon.dot(6, 4, shaded(stuff, 1.6F));
}

void spottedEgg(IconCanvas& icon, IconColor stuff) {
    icon.disc(7.5F, 9, 4.9F, stuff);
    icon.disc(7.5F, 6, 3.7F, stuff);
    for (const auto& [x, y] : {std::pair{5.5F, 7.5F}, {10.0F, 9.5F}, {6.5F, 11.5F}, {8.5F, 4.5F}}) {
        icon.disc(x, y, 0.9F, 0x3FA06A);
    }
}

void potion(IconCanvas& icon, IconColor stuff) {
    icon.disc(7.5F, 10, 4.2F, stuff);
    icon.rect(6, 3, 9, 6, 0xC8D6E0);
    icon.rect(6, 1, 9, 2, 0x9C7446);
    icon.dot(5, 9, 0xFFFFFF);
    icon.dot(5, 10, 0xFFFFFF);
}

void gem(IconCanvas& icon, IconColor stuff) {
    icon.line(7.5F, 6, 7.5F, 9, 9, stuff);
    icon.line(5, 6, 7, 11, 1, shaded(stuff, 1.3F));
    icon.dot(5, 4, 0xFFFFFF);
}

void parcel(IconCanvas& icon, IconColor stuff) {
    icon.line(7.5F, 8, 7.5F, 8, 11, stuff);
    icon.rect(3, 8, 12, 8, shaded(stuff, 0.75F));
    icon.rect(7, 3, 8, 13, shaded(stuff, 0.75F));
}

struct Shape {
    std::initializer_list<std::string_view> words;
    void (*draw)(IconCanvas&, IconColor);
    /// 0: the stuff in the item's name.
    IconColor color;
};

/// The first row of which a word is in the name counts.
const std::array<Shape, 18>& shapes() {
    static const std::array<Shape, 18> rows{{
        {{"pickaxe"}, pickaxe, 0},
        {{"sword"}, sword, 0},
        {{"_axe"}, axe, 0},
        {{"shovel"}, shovel, 0},
        {{"helmet", "cap"}, helmet, 0},
        {{"chestplate", "tunic", "elytra"}, chestplate, 0},
        {{"leggings"}, leggings, 0},
        {{"boots"}, boots, 0},
        {{"shield"}, shield, wood},
        {{"bow"}, bow, 0},
        {{"arrow", "trident"}, arrow, 0},
        {{"golden_apple"}, apple, 0xF6CF46},
        {{"apple"}, apple, 0xD23A2E},
        {{"pearl", "ender_eye"}, pearl, 0x1F8F78},
        {{"pet_egg"}, spottedEgg, 0xF3E3B0},
        {{"snowball", "egg"}, pearl, 0xE6ECEE},
        {{"slime", "fire_charge", "fireball"}, pearl, 0},
        {{"potion", "bottle"}, potion, 0},
    }};
    return rows;
}

/// The four bytes of a tile's pixel, with the tint of grass and leaves.
std::array<int, 4> tilePixel(Tile tile, float u, float v) {
    const int column = static_cast<int>(tile) % tilesPerRow * cellEdge + cellMargin;
    const int row = static_cast<int>(tile) / tilesPerRow * cellEdge + cellMargin;
    const auto inside = [](float part) { return std::clamp(static_cast<int>(part * tileEdge), 0, tileEdge - 1); };
    const std::uint8_t* from = blockTextures().at(column + inside(u), row + inside(v));
    std::array<int, 4> pixel{from[0], from[1], from[2], from[3]};
    if (isTinted(tile)) {
        for (unsigned i = 0; i < 3; ++i) {
            pixel[i] = pixel[i] * static_cast<int>(itemFoliage >> (16 - 8 * i) & 0xFFU) / 255;
        }
    }
    return pixel;
}

void setPixel(Image& image, int x, int y, const std::array<int, 4>& color, float light) {
    const auto level = [&](int channel) { return static_cast<IconColor>(static_cast<float>(channel) * light); };
    // Leaves have holes; an icon of a cube has none.
    const float filled = color[3] == 0 ? 0.5F : 1;
    const IconColor packed = level(color[0]) << 16U | level(color[1]) << 8U | level(color[2]);
    setPixel(image, x, y, color[3] == 0 ? shaded(0x4A6A34, filled * light) : packed);
}

/// A cube seen from above a corner: the top is a rhombus, and below it are two sides.
Image cubeIcon(const CubeTiles& tiles, Tile overSide) {
    Image image{iconEdge, iconEdge};
    for (int y = 0; y < iconEdge; ++y) {
        for (int x = 0; x < iconEdge; ++x) {
            const float right = (static_cast<float>(x) + 0.5F - 8) / 8;
            const float down = (static_cast<float>(y) + 0.5F - 4) / 4;
            if (std::abs(right) + std::abs(down) <= 1) {
                setPixel(image, x, y, tilePixel(tiles.top, (right + down + 1) / 2, (down - right + 1) / 2), 1);
                continue;
            }
            const float edge = 8 - 4 * std::abs(right);
            const float v = (static_cast<float>(y) + 0.5F - edge) / 8;
            if (v >= 0 && v <= 1) {
                const float u = right < 0 ? right + 1 : right;
                const std::array<int, 4> over = tilePixel(overSide, u, v);
                const bool covered = overSide != tiles.side && over[3] != 0;
                setPixel(image, x, y, covered ? over : tilePixel(tiles.side, u, v), right < 0 ? 0.8F : 0.6F);
            }
        }
    }
    return image;
}

/// A cube without a tile of its own, in a colour.
Image plainCubeIcon(IconColor color) {
    Image image = cubeIcon({Tile::Stone, Tile::Stone}, Tile::Stone);
    for (int y = 0; y < iconEdge; ++y) {
        for (int x = 0; x < iconEdge; ++x) {
            const std::uint8_t* pixel = image.at(x, y);
            if (pixel[3] != 0) {
                sandbox::setPixel(image, x, y, shaded(color, static_cast<float>(pixel[0]) / 127));
            }
        }
    }
    return image;
}

Image tileIcon(Tile tile) {
    Image image{iconEdge, iconEdge};
    for (int y = 0; y < iconEdge; ++y) {
        for (int x = 0; x < iconEdge; ++x) {
            const std::array<int, 4> pixel =
                tilePixel(tile, (static_cast<float>(x) + 0.5F) / tileEdge, (static_cast<float>(y) + 0.5F) / tileEdge);
            for (int i = 0; i < 4; ++i) {
                image.at(x, y)[i] = static_cast<std::uint8_t>(pixel[static_cast<std::size_t>(i)]);
            }
        }
    }
    return image;
}

} // namespace

Image itemIcon(std::string_view name) {
    name = name.substr(name.find(':') + 1);
    if (const auto cube = cubeOf(name)) {
        return cubeIcon(*cube, name == blockName(Block::GrassBlock) ? Tile::GrassFringe : cube->side);
    }
    for (const Block plant : {Block::Poppy, Block::Dandelion, Block::ShortGrass}) {
        if (name == blockName(plant)) {
            return tileIcon(tileOf(plant, 1));
        }
    }
    IconCanvas icon;
    for (const Shape& shape : shapes()) {
        if (hasAny(name, shape.words)) {
            shape.draw(icon, shape.color != 0 ? shape.color : stuffOf(name));
            return icon.finish();
        }
    }
    if (hasAny(name,
               {"block", "wool", "_ore", "log", "planks", "stone", "concrete", "terracotta", "glass", "obsidian"})) {
        return plainCubeIcon(stuffOf(name));
    }
    const bool precious = hasAny(name, {"diamond", "emerald", "coal", "lapis", "redstone", "quartz", "amethyst"});
    (precious ? gem : parcel)(icon, stuffOf(name));
    return icon.finish();
}

} // namespace sandbox
