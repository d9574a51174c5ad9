#include "sandbox/present/BuiltInTextures.h"

#include "sandbox/present/EffectIcons.h"
#include "sandbox/present/IconCanvas.h"
#include "sandbox/present/ItemIcons.h"
#include "sandbox/world/BlockTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace sandbox {

namespace {

/// The gleam of an enchanted item, over its filled pixels; its colour is the vertices'.
Image glint(std::string_view item) {
    Image image = itemIcon(item);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool filled = image.at(x, y)[3] != 0;
            const int band = (x + y) % 8;
            setPixel(image, x, y, 0xFFFFFF, filled ? (band < 3 ? 130 : 50) : 0);
        }
    }
    return image;
}

/// The shape of what belongs into a slot.
Image emptySlot(std::string_view item) {
    Image image = itemIcon(item);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        if (image.pixels[i + 3] != 0) {
            image.pixels[i] = image.pixels[i + 1] = image.pixels[i + 2] = 150;
            image.pixels[i + 3] = 170;
        }
    }
    return image;
}

Image heart() {
    constexpr IconColor color = 0xD62B2B;
    IconCanvas icon;
    icon.disc(4.5F, 5.5F, 3.2F, color);
    icon.disc(10.5F, 5.5F, 3.2F, color);
    icon.line(7.5F, 7.5F, 7.5F, 9, 6.5F, color);
    icon.line(7.5F, 11, 7.5F, 12, 2, color);
    icon.dot(4, 4, 0xFFFFFF);
    return icon.finish();
}

/// One colour with a grain.
Image plain(IconColor color, int alpha) {
    Image image{iconEdge, iconEdge};
    for (int y = 0; y < iconEdge; ++y) {
        for (int x = 0; x < iconEdge; ++x) {
            setPixel(image, x, y, shaded(color, 0.9F + static_cast<float>((x * 5 + y * 3) % 7) / 35), alpha);
        }
    }
    return image;
}

Image crossHair() {
    // As long to either side of the middle, which is a pixel: the last row and column stay empty.
    Image image{iconEdge, iconEdge};
    for (int i = 3; i <= 11; ++i) {
        setPixel(image, i, 7, 0xFFFFFF, 220);
        setPixel(image, 7, i, 0xFFFFFF, 220);
    }
    return image;
}

Image doll() {
    IconCanvas icon;
    icon.rect(6, 1, 9, 4, 0xD8A37F);
    icon.rect(6, 5, 9, 9, 0x3373BF);
    icon.rect(4, 5, 5, 9, 0xD8A37F);
    icon.rect(10, 5, 11, 9, 0xD8A37F);
    icon.rect(6, 10, 9, 14, 0x383D73);
    return icon.finish();
}

Image mapPaper() {
    Image image{64, 64};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool edge = x < 3 || y < 3 || x > 60 || y > 60;
            const float stain = static_cast<float>((x * 7 + y * 13 + x * y / 5) % 11) / 160;
            setPixel(image, x, y, shaded(0xD9C79A, (edge ? 0.78F : 1.0F) - stain));
        }
    }
    return image;
}

Image arrowHead() {
    IconCanvas icon;
    for (int row = 0; row < 11; ++row) {
        icon.rect(7 - row / 2, 2 + row, 8 + row / 2, 2 + row, 0xF4F4F4);
    }
    icon.erase(6, 11, 9, 12);
    return icon.finish();
}

/// Four by four signs, of which the first one is the player's.
Image mapIcons() {
    constexpr int signsPerRow = 4;
    const Image first = arrowHead();
    Image image{signsPerRow * iconEdge, signsPerRow * iconEdge};
    for (int y = 0; y < iconEdge; ++y) {
        std::copy_n(first.at(0, y), iconEdge * 4, image.at(0, y));
    }
    return image;
}

Image fire() {
    Image image{iconEdge, iconEdge};
    for (int y = 0; y < iconEdge; ++y) {
        for (int x = 0; x < iconEdge; ++x) {
            const float tongue =
                8 + 4 * std::sin(static_cast<float>(x) * 1.3F) + 3 * std::sin(static_cast<float>(x) * 2.9F);
            const float depth = static_cast<float>(y) - (static_cast<float>(iconEdge) - tongue - 2);
            if (depth > 0) {
                const IconColor color = depth > 8 ? 0xFFF3A0 : depth > 4 ? 0xFFB52E : 0xE8601A;
                setPixel(image, x, y, color, 215);
            }
        }
    }
    return image;
}

/// A disc in a colour of the name's own with a sign on it.
Image badge(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char character : name) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
    }
    const IconColor color = 0x505050U + (hash & 0x9F9F9FU);
    IconCanvas icon;
    icon.disc(7.5F, 7.5F, 6.2F, color);
    // Mirrored spots are seen as a sign, whatever the bits.
    for (unsigned bit = 0; bit < 12; ++bit) {
        if (hash >> (bit + 8) & 1U) {
            const int x = static_cast<int>(bit % 3) + 5;
            const int y = static_cast<int>(bit / 3) + 6;
            icon.dot(x, y, shaded(color, 1.7F));
            icon.dot(15 - x, y, shaded(color, 1.7F));
        }
    }
    return icon.finish();
}

} // namespace

std::optional<Image> builtInTexture(std::string_view name) {
    const auto after = [&](std::string_view prefix) -> std::optional<std::string_view> {
        return name.substr(0, prefix.size()) == prefix ? std::optional{name.substr(prefix.size())} : std::nullopt;
    };
    if (name == "blocks") {
        return blockTextures();
    }
    if (const auto item = after("item:")) {
        return itemIcon(*item);
    }
    if (const auto item = after("glint:")) {
        return glint(*item);
    }
    const auto path = after("textures/");
    if (!path) {
        return std::nullopt;
    }
    const std::string_view file = path->substr(path->rfind('/') + 1);
    const auto has = [&](std::string_view word) { return file.find(word) != std::string_view::npos; };
    if (file == "missing") {
        return std::nullopt;
    }
    if (const auto icon = effectIcon(file)) {
        return icon;
    }
    return has("empty_armor_slot") ? emptySlot(file)
           : has("slot_overlay")   ? emptySlot("sword")
           : has("map_background") ? mapPaper()
           : has("map_icons")      ? mapIcons()
           : has("cross_hair")     ? crossHair()
           : has("paper_doll")     ? doll()
           : has("background")     ? plain(0x202028, 160)
           : has("underwater")     ? plain(0x2850B0, 110)
           : has("portal")         ? plain(0x7030C0, 190)
           : has("heart")          ? heart()
           : has("fire")           ? fire()
                                   : badge(file);
}

} // namespace sandbox
