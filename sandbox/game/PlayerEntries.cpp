#include "sandbox/game/PlayerEntries.h"

#include "core/base/Hashing.h"
#include "core/host/Render.h"
#include "sandbox/game/Game.h"
#include "sandbox/present/IconCanvas.h"

#include <array>
#include <charconv>
#include <cstring>
#include <utility>

namespace sandbox {
namespace {

constexpr int skinEdge = 64;
/// Edge of a head's face, and how far its hat layer lies to the right of it.
constexpr int face = 8;
constexpr int hat = 32;

constexpr std::array<IconColor, 5> skinTones{0xF2D0B0, 0xD8A37F, 0xB57B54, 0x8A5A3A, 0xE8BE9A};
constexpr std::array<IconColor, 6> hairColors{0x2B1D14, 0x5A3A1E, 0x8C5A2B, 0xC9A04A, 0x9A3B20, 0x3A3A44};
constexpr std::array<IconColor, 7> clothColors{0x3373BF, 0xB23A3A, 0x3E9A4F, 0xD9A02E, 0x7A4AA8, 0x2F9AA0, 0xC8588E};

template <std::size_t count>
IconColor choose(const std::array<IconColor, count>& colors, std::uint8_t byte) {
    return colors[byte % count];
}

void fill(Image& image, int x, int y, int w, int h, IconColor color) {
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            setPixel(image, i, j, shaded(color, 0.94F + static_cast<float>((i * 7 + j * 5) % 5) * 0.03F));
        }
    }
}

void paintFace(Image& image, IconColor eyes) {
    const int y = face + 4;
    for (const auto& [white, iris] : {std::pair(face + 1, face + 2), std::pair(face + 6, face + 5)}) {
        setPixel(image, white, y, 0xFFFFFF);
        setPixel(image, iris, y, eyes);
    }
    fill(image, face + 3, face + 6, 2, 1, 0x7A3B30);
}

/// A cap, or a band round the head.
void paintHat(Image& image, bool isCap, IconColor color) {
    fill(image, hat, isCap ? face : face + 2, 4 * face, isCap ? 2 : 1, color);
    if (isCap) {
        fill(image, hat + face, 0, face, face, color);
        fill(image, hat + face, face + 2, face, 1, shaded(color, 0.7F));
    }
}

} // namespace

std::shared_ptr<const velmor::DecodedImage> makeSkin(const velmor::PlayerUuid& id) {
    const IconColor skin = choose(skinTones, id[0]);
    const IconColor hair = choose(hairColors, id[1]);
    const IconColor cloth = choose(clothColors, id[2]);
    Image image{skinEdge, skinEdge};
    fill(image, 0, face, 4 * face, face, skin);
    // The top, the back and a fringe all round.
    fill(image, face, 0, face, face, hair);
    fill(image, 2 * face, 0, face, face, skin);
    fill(image, 3 * face, face, face, face, hair);
    fill(image, 0, face, 4 * face, 2, hair);
    paintFace(image, choose(clothColors, id[3]));
    if (id[4] % 3 != 0) {
        paintHat(image, id[4] % 3 == 1, choose(clothColors, id[5]));
    }
    // Legs, body and arms, from left to right; below them those of the other side.
    fill(image, 0, 16, 16, 16, 0x383D73);
    fill(image, 16, 16, 40, 16, cloth);
    fill(image, 16, 48, 16, 16, 0x383D73);
    fill(image, 32, 48, 16, 16, cloth);
    return std::make_shared<velmor::DecodedImage>(velmor::DecodedImage{skinEdge, skinEdge, 4, std::move(image.pixels)});
}

velmor::PlayerListEntry makePlayerEntry(const std::string& name, bool isHost, std::int64_t uniqueId) {
    velmor::PlayerListEntry entry{name, ownPlatform, isHost, uniqueId, {}};
    const std::array hashes{velmor::fnv1a64(name), velmor::fnv1a64(name + " again")};
    static_assert(sizeof(hashes) == sizeof(entry.uuid));
    std::memcpy(entry.uuid.data(), hashes.data(), sizeof(hashes));
    entry.skin = makeSkin(entry.uuid);
    return entry;
}

std::optional<velmor::PlayerUuid> readPlayerId(std::string_view text) {
    velmor::PlayerUuid id{};
    if (text.size() != 2 * id.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < id.size(); ++i) {
        const char* const start = text.data() + 2 * i;
        if (std::from_chars(start, start + 2, id[i], 16).ptr != start + 2) {
            return std::nullopt;
        }
    }
    return id;
}

std::string print(const velmor::PlayerUuid& id) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : id) {
        text += {digits[byte >> 4], digits[byte & 15]};
    }
    return text;
}

} // namespace sandbox
