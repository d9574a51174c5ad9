#include "ui/menu/SearchBox.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "ui/Ellipse.h"
#include "ui/LineBuffer.h"
#include "ui/Lines.h"
#include "ui/Pointer.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr float textScale = 0.85F;

RectF searchBox() {
    const MenuWindow& window = menuWindow;
    const float header = window.sectionY - window.panelY;
    const float quarter = (window.panelRight() - window.sectionX) * 0.25F;
    // A high header has a wide button at its end.
    const float right = std::min(window.panelRight() - quarter, window.exitButton().x0 - 5);
    return {window.sectionX + quarter, window.panelY + header * 0.3F, right, window.sectionY - header * 0.3F};
}

void drawMagnifier(const RectF& box) {
    const float middle = (box.y0 + box.y1) * 0.5F;
    // In a low box it is smaller.
    const float size = std::clamp((box.y1 - box.y0) / 6, 0.0F, 1.0F);
    const Vec2 lens{box.x0 + 5, middle};
    const float rim = 1.5F * size;
    const float rimDiagonal = rim * 0.7071F;
    drawEllipseOutline(lens, {rim, rim}, menuWindow.theme.accentOutline, menuWindow.settings->roundingSmoothness, 0.2F);
    drawLine({lens.x + rimDiagonal, lens.y + rimDiagonal}, {lens.x + 3 * size, middle + 2.75F * size}, 0.2F, white);
}

bool caretIsShown() {
    constexpr std::int64_t flipMillis = 500;
    static const std::int64_t start = steadyMillis();
    return clickGuiInput.searchActive && (steadyMillis() - start) / flipMillis % 2 == 0;
}

// Of a text that is longer than its box the end is shown, where the typing goes on.
void drawTyped(const RectF& box) {
    const LineBuffer line;
    line.text = clickGuiInput.searchText;
    const float left = box.x0 + 10;
    const float scale = scaleInHeight(textScale, box.y1 - box.y0);
    while (!line.text.empty() && left + labelWidth(line.text, scale) > box.x1 - 5) {
        line.text.erase(line.text.begin());
    }
    if (caretIsShown()) {
        line.text += '_';
    }
    drawLabel({left, centeredTop(box, scale)}, line.text, scale);
}

} // namespace

void drawSearchBox() {
    const Theme& theme = menuWindow.theme;
    const RectF box = searchBox();
    if (takeLeftClick(box)) {
        clickGuiInput.searchActive = true;
    } else if (readRelaxed(pointer.leftClick)) {
        clickGuiInput.searchActive = false;
    }
    drawBox(box, isUnderMouse(box) ? theme.accentHover : theme.accent, theme.accentOutline, 2.0F);
    drawMagnifier(box);
    drawTyped(box);
}

} // namespace velmor
