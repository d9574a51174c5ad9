#include "ui/menu/ScrollBar.h"

#include "core/base/Relaxed.h"
#include "ui/Pointer.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"

#include <algorithm>
#include <cstdint>

namespace velmor {
namespace {

/// Outlives a frame.
struct ScrollDrag {
    bool active{};
    /// Which press took hold of the thumb. It may be let go, and another one made, while the page isn't drawn.
    std::uint32_t press{};
    /// Where the mouse was in the frame before.
    float lastY{};

    [[nodiscard]] bool isHeld() const { return active && isLeftHeld() && readRelaxed(pointer.leftPresses) == press; }
};

ScrollDrag drag;

/// The thumb is never shorter than this, if the track has as much, or nobody could take hold of it.
constexpr float shortestThumb = 6;
/// The part of the thumb's length that stays empty at its top.
constexpr float gap = 2;

/// The way that the thumb goes.
struct Track {
    float length;
    float thumb;
    float maxScroll;

    [[nodiscard]] bool isShown() const { return maxScroll > 0 && length > gap; }
    [[nodiscard]] float slack() const { return length - thumb; }
};

Track makeTrack(float maxScroll) {
    const MenuWindow& window = menuWindow;
    const float length = window.panelBottom() - window.settings->roundingRadius - window.sectionY;
    const float shown = window.sectionH / (window.sectionH + maxScroll);
    return {length, std::max(shown * length, std::min(shortestThumb, length)), maxScroll};
}

RectF placeThumb(const Track& track) {
    const float right = menuWindow.panelRight();
    const float down = fractionBetween(clickGuiInput.scroll, 0, track.maxScroll) * track.slack();
    const float top = down + menuWindow.sectionY + gap;
    return {right - 3, top, right - 1, top + track.thumb - gap};
}

} // namespace

void followScrollBar(float maxScroll) {
    const Track track = makeTrack(maxScroll);
    if (!track.isShown()) {
        drag.active = false;
        return;
    }
    const float mouseY = menuWindow.mouseY;
    if (takeLeftClick(placeThumb(track))) {
        drag = {true, readRelaxed(pointer.leftPresses), mouseY};
    }
    drag.active = drag.isHeld();
    if (drag.active) {
        const float scrollPerUnit = track.slack() > 0 ? maxScroll / track.slack() : 0;
        clickGuiInput.scroll =
            std::clamp(clickGuiInput.scroll + scrollPerUnit * (mouseY - drag.lastY), 0.0F, maxScroll);
        drag.lastY = mouseY;
    }
}

void drawScrollBar(float maxScroll) {
    const Track track = makeTrack(maxScroll);
    if (!track.isShown()) {
        return;
    }
    const RectF thumb = placeThumb(track);
    const bool lit = drag.active || isUnderMouse(thumb);
    drawPlainBox(thumb, lit ? menuWindow.theme.accentHover : menuWindow.theme.accent,
                 menuWindow.settings->roundingRadius);
}

} // namespace velmor
