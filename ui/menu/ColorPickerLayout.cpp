#include "ui/menu/ColorPickerLayout.h"

#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"

#include <algorithm>

namespace velmor {

ColorPickerLayout::ColorPickerLayout() {
    // With less than this the field would have no width, and text and buttons no height.
    constexpr float smallestWidth = 120;
    constexpr float smallestHeight = 70;
    constexpr float lines = 4;
    const MenuWindow& window = menuWindow;
    const float kx = std::min(1.0F, window.sectionW / smallestWidth);
    const float ky = std::min(1.0F, window.sectionH / smallestHeight);
    scale = std::min(kx, ky);

    const float top = window.sectionY + 5.5F * ky;
    const float bottom = window.panelBottom() - 5 * ky;
    const float left = window.sectionX + 5 * kx;
    const float fieldRight = left + window.sectionW - 100 * kx;
    const auto strip = [&](float from) {
        return RectF{fieldRight + from * kx, top, fieldRight + (from + 5) * kx, bottom};
    };
    field = {left, top, fieldRight, bottom};
    hueStrip = strip(5);
    alphaStrip = strip(15);

    const float side = alphaStrip.x1;
    const auto button = [&](float from) {
        return RectF{side + from * kx, bottom - 15 * ky, side + (from + 30) * kx, bottom};
    };
    saveButton = button(10);
    // Further to the right it would stand out of the panel.
    cancelButton = button(42);

    textScale = 0.75F * ky;
    textWidth = cancelButton.x1 - saveButton.x0;
    text = {saveButton.x0,
            std::min((top + bottom) * 0.5F + 2.5F * ky, saveButton.y0 - 2 * ky - lines * labelHeight(textScale))};
    preview = {saveButton.x0, top + 5 * ky, side + 75 * kx, text.y - 2.5F * ky};
}

} // namespace velmor
