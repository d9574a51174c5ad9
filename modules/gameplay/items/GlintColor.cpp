#include "modules/gameplay/items/GlintColor.h"

#include "core/host/GameFunctions.h"
#include "ui/Rainbow.h"

namespace velmor {
namespace {

/// The game's own.
constexpr Color enchantment{0.38F, 0.19F, 0.608F, 1};

void setGlintColor(const Color& color) {
    if (Color* const glint = game::glintColor()) {
        *glint = color;
    }
}

} // namespace

GlintColor::GlintColor()
    : Module(0, 0, "Allows you to change the color of enchant glint on items and armor."), color(enchantment) {
    addBool("Rainbow", "Will change the color to a constantly changing rainbow", &rainbow);
    addColor("Color", "The glint color", &color, [this] { return !rainbow; });
}

void GlintColor::onDisable() {
    setGlintColor(enchantment);
}

void GlintColor::onRender(UiRenderContext* /*context*/) {
    setGlintColor(rainbow ? worldRainbow() : color);
}

} // namespace velmor
