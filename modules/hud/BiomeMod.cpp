#include "modules/hud/BiomeMod.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/BlockRegion.h"
#include "ui/LineBuffer.h"
#include "ui/Text.h"

namespace velmor {
namespace {

/// Null without a player, or where the world is not loaded.
const BiomeRecord* currentBiome() {
    const LocalPlayer* const player = readLocalPlayer();
    BlockRegion* const region = player == nullptr ? nullptr : getRegion(*player);
    if (region == nullptr) {
        return nullptr;
    }
    const Vec3& eyes = player->state.position;
    return region->getBiome({truncated(eyes.x), truncated(eyes.y), truncated(eyes.z)});
}

Color colorOf(const BiomeRecord& biome) {
    const auto channel = [&](int shift) { return static_cast<float>(biome.color >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

BiomeMod::BiomeMod()
    : TextModule("Displays the current biome", scrambled<"Biome: ">()), greyBracket_(scrambled<"§7]">()) {
    addSize();
    addBrackets();
    addBool("Biome color", "Uses the biome's color as text color", &biomeColor);
}

void BiomeMod::appendLabel(std::string& text) const {
    if (brackets) {
        text += '[';
    }
    if (showsLabel()) {
        text += label();
    }
}

void BiomeMod::appendValue(std::string& text) const {
    if (const BiomeRecord* const biome = currentBiome()) {
        text += biome->name;
        if (brackets) {
            text += greyBracket_;
        }
    }
}

Vec2 BiomeMod::getSize() const {
    const LineBuffer line;
    appendValue(line.text);
    if (line.text.empty()) {
        return sizeAround(0);
    }
    const float nameWidth = textWidth(line.text, size, fontIndex());
    line.text.clear();
    appendLabel(line.text);
    return sizeAround(textWidth(line.text, size, fontIndex()) + size + nameWidth);
}

void BiomeMod::render() {
    const BiomeRecord* const biome = currentBiome();
    if (biome == nullptr) {
        return;
    }
    Vec2 place = drawBackground(getSize());
    const Color color = textColor();
    const LineBuffer line;
    appendLabel(line.text);
    if (!line.text.empty()) {
        drawText(place, line.text, color, size, 1.0F, fontIndex(), shadow);
    }
    place.x += textWidth(line.text, size, fontIndex()) + size;
    line.text.clear();
    appendValue(line.text);
    drawText(place, line.text, biomeColor ? colorOf(*biome) : color, size, 1.0F, fontIndex(), shadow);
}

} // namespace velmor
