#include "modules/hud/InputDisplay.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "ui/LineBuffer.h"
#include "ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmor {
namespace {

constexpr std::array channels{&Color::r, &Color::g, &Color::b, &Color::a};

bool isClose(const Color& color, const Color& target) {
    constexpr float closeEnough = 0.01F;
    return std::all_of(channels.begin(), channels.end(),
                       [&](float Color::*channel) { return std::abs(target.*channel - color.*channel) < closeEnough; });
}

/// A share of the way to `target`. Shares of 2 and more lead further away with every frame: what is no number any more
/// in the end starts again from `target`.
Color stepTowards(const Color& target, const Color& color, float share) {
    Color next;
    for (float Color::*const channel : channels) {
        next.*channel = color.*channel + (target.*channel - color.*channel) * share;
        if (!std::isfinite(next.*channel)) {
            return target;
        }
    }
    return next;
}

/// Within the range of a colour, whatever `color` holds.
Color drawable(const Color& color) {
    Color shown;
    for (float Color::*const channel : channels) {
        shown.*channel = color.*channel > 0 ? std::min(color.*channel, 1.0F) : 0.0F;
    }
    return shown;
}

} // namespace

InputDisplay::InputDisplay(const std::string& description, const std::string& radiusDescription)
    : FontHudModule(0, 0, description) {
    addBool("Shadow", "Displays a shadow behind the text", &shadow);
    addBool("Rainbow text", "Rainbow colored text", &rainbow);
    addColor("Text color", "Custom text color", &textColor, [this] { return !rainbow; });
    addFloat("Size", "Size of the mod", &size, 0.5F, 2.0F);
    addFloat("Smoothness", "Smoothness of rounded corners", &smoothness, 1, 45);
    addFloat("Radius", radiusDescription, &radius, 0.1F, 15);
    addBool("Animation", "Fades the color when pressing or unpressing", &animation);
    addFloat("Animation speed", "The speed of the fading", &animationSpeed, 2, 12, [this] { return animation; });
}

void InputDisplay::setCell(Color& cell, const Color& color) {
    for (float Color::*const channel : channels) {
        writeRelaxed(cell.*channel, color.*channel);
    }
}

Color InputDisplay::fadeColor(Color& cell, const Color& pressed, const Color& unpressed, bool isDown) const {
    const Color& target = isDown ? pressed : unpressed;
    Color now;
    for (float Color::*const channel : channels) {
        now.*channel = readRelaxed(cell.*channel);
    }
    const bool arrives = !animation || isClose(now, target);
    const Color next = arrives ? target : stepTowards(target, now, client.frameDeltaSeconds * animationSpeed);
    setCell(cell, next);
    return drawable(next);
}

Color InputDisplay::nextTextColor() {
    const Color walked = walk_.next();
    return rainbow ? walked : textColor;
}

void InputDisplay::drawLabel(std::string_view text, Vec2 center, const Color& color) const {
    const LineBuffer line;
    line.text = text;
    const Vec2 extent{textWidth(line.text, size, fontIndex()), textHeight(size, fontIndex())};
    drawText({center.x - extent.x / 2, center.y - extent.y / 2}, line.text, color, size, 1.0F, fontIndex(), shadow);
}

} // namespace velmor
