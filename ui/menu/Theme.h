#pragma once

#include "core/host/Geometry.h"

#include <algorithm>

namespace velmor {

class ClickGuiMod;

/// The colours of the menu, as its settings have them at the start of a frame. A part of the menu that has no colours
/// of its own has those of the accent.
struct Theme {
    Color panelFill;
    Color panelOutline;
    Color accent;
    Color accentOutline;
    Color accentHover;
    Color moduleFill;
    Color moduleOutline;
    Color moduleHover;
    Color configFill;
    Color configOutline;
    Color configHover;
    Color settingsFill;
    Color settingsOutline;
    Color buttonFill;
    Color buttonOutline;
    Color buttonHover;
    Color enabledCol;
    Color enabledHover;
    Color disabledCol;
    Color disabledHover;
    Color blockedCol;
    Color blockedHover;
};

inline constexpr Color white{1, 1, 1, 1};

[[nodiscard]] Theme makeTheme(const ClickGuiMod& settings);

[[nodiscard]] inline Color withAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}
/// `fill` for what is lit without the mouse: a little less than `hover`, which it has under it.
[[nodiscard]] inline Color litFill(const Color& fill, const Color& hover) {
    return withAlpha(fill, std::max(hover.a - 0.05F, 0.0F));
}
/// Red, green and blue times `factor`; alpha stays. May leave the range of 0 to 1.
[[nodiscard]] inline Color brightened(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

} // namespace velmor
