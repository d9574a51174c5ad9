#include "modules/hud/Watermark.h"

#include "core/base/Scrambled.h"
#include "core/platform/Clock.h"
#include "modules/FindModule.h"
#include "ui/Rainbow.h"
#include "ui/RoundedRect.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiMod.h"

namespace velmor {
namespace {

constexpr Vec2 padding{3, 2};

} // namespace

Watermark::Watermark() : FontHudModule(0, 4, "Displays the watermark"), text_(scrambled<"Velmor">()) {
    addFloat("Size", "", &size, 0.5F, 2.0F);
}

void Watermark::setDefaultPosition() {
    constexpr float distance = 5;
    const Vec2 own = getSize();
    placeFirst(Anchor::BottomRight, own.x + distance, own.y + distance);
}

Vec2 Watermark::getSize() const {
    return {textWidth(text_, size, fontIndex()) + padding.x, textHeight(size, fontIndex()) + padding.y};
}

void Watermark::render() {
    const Vec2 p = getPosition();
    const Vec2 s = getSize();
    if (const ClickGuiMod* const theme = findModule<ClickGuiMod>()) {
        drawRoundedRect(p.x, p.y, s.x, s.y, theme->roundingSmoothness, theme->backgroundColor, roundedRect::allCorners,
                        theme->roundingRadius);
    }
    drawText({p.x + 1, p.y}, text_, timeRainbow(systemMilliseconds()), size, 1.0F, fontIndex(), true);
}

} // namespace velmor
