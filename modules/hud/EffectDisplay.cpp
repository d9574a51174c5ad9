#include "modules/hud/EffectDisplay.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/Items.h"
#include "ui/Images.h"
#include "ui/LineBuffer.h"
#include "ui/NumberText.h"
#include "ui/SimpleName.h"
#include "ui/Text.h"
#include "ui/TexturedBatch.h"
#include "ui/Vertices.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <iterator>
#include <span>

namespace velmor {
namespace {

constexpr Color white{1, 1, 1, 1};
constexpr std::int32_t ticksPerSecond = 20;
constexpr std::int32_t ticksPerMinute = 60 * ticksPerSecond;

/// Unused ones included.
std::span<const Effect> activeEffects() {
    const LocalPlayer* const player = readLocalPlayer();
    return player == nullptr || player->activeEffects == nullptr ? std::span<const Effect>() : *player->activeEffects;
}

ResourceKey iconKey(const std::string& effect) {
    return packKey("textures/ui/" + effect + "_effect");
}

/// An effect that is about to end pulses.
float alphaFor(std::int32_t ticksLeft) {
    constexpr std::int32_t pulseTicks = 10 * ticksPerSecond;
    constexpr std::int32_t period = 10;
    if (ticksLeft > pulseTicks) {
        return 1;
    }
    // Some servers send times below 0.
    const std::int32_t phase = (ticksLeft % period + period) % period;
    return static_cast<float>(std::abs(phase - period / 2)) * 0.12F + 0.4F;
}

void appendLevel(std::string& text, std::int32_t amplifier) {
    constexpr std::array<std::string_view, 5> romans{"I", "II", "III", "IV", "V"};
    const auto row = static_cast<std::size_t>(amplifier);
    if (amplifier >= 0 && row < romans.size()) {
        text += romans[row];
    } else {
        appendInt(text, std::int64_t{amplifier} + 1);
    }
}

} // namespace

EffectDisplay::EffectDisplay()
    : FontHudModule(0, 0, "Displays your current effects"),
      timeFormat_(scrambled<"{}:{:02}">()), sample_{iconKey("haste"), {}} {
    addFloat("Size", "", &size, 0.5F, 2.0F);
}

float EffectDisplay::cellEdge() const {
    return readRelaxed(size) * 24;
}

Vec2 EffectDisplay::getSize() const {
    const auto effects = activeEffects();
    const auto shown =
        std::count_if(effects.begin(), effects.end(), [](const Effect& effect) { return effect.id != 0; });
    const float cell = cellEdge();
    return {cell, cell * static_cast<float>(std::max<std::ptrdiff_t>(shown, 1))};
}

void EffectDisplay::render() {
    Vec2 corner = getPosition();
    for (const Effect& effect : activeEffects()) {
        if (const Look* const look = findLook(effect.id)) {
            drawIcon(look->icon, corner, alphaFor(effect.remainingTicks));
            drawTexts(*look, effect, corner);
            corner.y += cellEdge();
        }
    }
}

void EffectDisplay::renderInEditor(bool selected) {
    drawIcon(sample_.icon, getPosition(), 1);
    if (selected) {
        drawEditorOutline();
    }
}

const EffectDisplay::Look* EffectDisplay::findLook(std::int32_t id) {
    if (id < 1 || id > EffectsComponent::lastId) {
        return nullptr;
    }
    Look& look = looks_[static_cast<std::size_t>(id) - 1];
    if (look.title.empty()) {
        const MobEffect* const effect = game::findMobEffect(id);
        if (effect == nullptr || effect->name.empty()) {
            return nullptr;
        }
        look.icon = iconKey(effect->name);
        appendSimpleName(look.title, effect->name);
    }
    return &look;
}

void EffectDisplay::drawIcon(const ResourceKey& icon, Vec2 corner, float alpha) const {
    TextureStore* const textures = client.gameClient->textures;
    const Texture texture = textures == nullptr ? nullptr : textures->get(icon, false);
    if (texture == nullptr) {
        return;
    }
    const float cell = cellEdge();
    const TexturedBatch batch(Primitive::Triangles, texture);
    setVertexColor({1, 1, 1, alpha});
    texturedRectVerts({corner.x, corner.y, corner.x + cell, corner.y + cell});
}

void EffectDisplay::drawTexts(const Look& look, const Effect& effect, Vec2 corner) const {
    const float scale = readRelaxed(size);
    const int face = fontIndex();
    const LineBuffer name;
    name.text += look.title;
    name.text += ' ';
    appendLevel(name.text, effect.amplifier);
    // Short enough for a string without an allocation.
    std::string time;
    const std::int32_t ticks = std::max(effect.remainingTicks, 0);
    fmt::format_to(std::back_inserter(time), fmt::runtime(timeFormat_), ticks / ticksPerMinute,
                   ticks / ticksPerSecond % 60);
    const float width = std::max(textWidth(name.text, scale, face), textWidth(time, scale, face));
    const float left = corner.x - 2 * scale - width;
    const float top = corner.y + 5 * scale;
    drawText({left, top + textHeight(scale, face)}, name.text, white, scale, 1, face, true);
    drawText({left, top}, time, white, scale, 1, face, true);
}

} // namespace velmor
