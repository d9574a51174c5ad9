#include "ui/menu/settings/SettingsPage.h"

#include "core/base/Relaxed.h"
#include "modules/Module.h"
#include "ui/LineBuffer.h"
#include "ui/Pointer.h"
#include "ui/RoundedRect.h"
#include "ui/Shapes.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuPage.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"
#include "ui/menu/settings/SettingRow.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace velmor {
namespace {

using Rows = std::span<Setting* const>;

/// True if it was clicked.
bool drawBackButton(const RectF& box) {
    const bool clicked = drawButton(box);
    const float x = (box.x0 + box.x1) * 0.5F;
    const float y = (box.y0 + box.y1) * 0.5F;
    fillTriangle({x - 4, y}, {x - 1, y - 2.5F}, {x - 1, y + 2.5F}, white);
    fillRectVerts({x - 1, y - 1, x + 4, y + 1}, white, 1);
    return clicked;
}

void drawTitle(const Module& module, const RectF& backButton) {
    const LineBuffer line;
    line.text = module.shownName;
    line.text += " module settings";
    const float x = menuWindow.sectionX + 30;
    const float y = centeredTop(backButton, 1);
    drawFittingLabel({x, y}, line.text, 1, menuWindow.panelRight() - 5 - x);
}

const std::vector<Setting*>& settingsShown(const Module& module) {
    // Keeps its room from frame to frame.
    static std::vector<Setting*> shown;
    shown.clear();
    for (const auto& setting : module.settings) {
        if (setting->isShown()) {
            shown.push_back(setting.get());
        }
    }
    return shown;
}

/// How many of `count` rows `box` has room for.
std::size_t fittingRows(const RectF& box, std::size_t count) {
    const float room = (box.y1 - box.y0) / SettingRow::step - 1;
    return static_cast<std::size_t>(std::clamp(room, 0.0F, static_cast<float>(count)));
}

/// Where the scrolling, which is brought into its range, stands.
Rows rowsInView(const std::vector<Setting*>& shown, std::size_t fitting) {
    const auto last = static_cast<std::int32_t>(shown.size() - fitting);
    clickGuiInput.settingsScroll = std::clamp(clickGuiInput.settingsScroll, 0, last);
    return Rows(shown).subspan(static_cast<std::size_t>(clickGuiInput.settingsScroll), fitting);
}

void drawRowBar(const RectF& box, std::size_t count, std::size_t fitting) {
    const Theme& theme = menuWindow.theme;
    constexpr float radius = 1;
    RectF bar{menuWindow.panelRight() - 8.5F, box.y0 + 2.5F, menuWindow.panelRight() - 6.5F, box.y1 - 2.5F};
    drawBox(bar, theme.panelFill, theme.panelOutline, radius);
    const float oneRow = (bar.y1 - bar.y0) / static_cast<float>(count);
    bar.y0 += static_cast<float>(clickGuiInput.settingsScroll) * oneRow;
    bar.y1 = bar.y0 + static_cast<float>(fitting) * oneRow;
    drawBox(bar, theme.accent, theme.accentOutline, radius);
}

bool isUnderWay(const Setting& setting) {
    return setting.dragging || setting.dropDownOpen || clickGuiInput.waitingKeySetting == &setting;
}

void endActions(Setting& setting) {
    setting.dragging = false;
    setting.dropDownOpen = false;
    if (clickGuiInput.waitingKeySetting == &setting) {
        clickGuiInput.waitingKeySetting = nullptr;
    }
}

/// What is under way needs a row in view, and a new press of the mouse is no part of it.
void endStaleActions(const Module& module, Rows inView) {
    for (const auto& setting : module.settings) {
        // Hundreds may be hidden: only the one that matters is looked for among the rows.
        if (!isUnderWay(*setting)) {
            continue;
        }
        if (std::find(inView.begin(), inView.end(), setting.get()) == inView.end()) {
            endActions(*setting);
        }
        if (readRelaxed(pointer.leftClick)) {
            setting->dragging = false;
        }
    }
    if (clickGuiInput.waitingKeySetting != nullptr && takeAnyLeftClick()) {
        clickGuiInput.waitingKeySetting = nullptr;
    }
}

/// A share of the page's width; of a narrow page more, up to `largestShare`, so that there is some room.
float widthShare(float share, float largestShare, float room) {
    const float width = menuWindow.sectionW;
    return std::max(width * share, std::min(width * largestShare, room));
}

RowColumns placeColumns(bool besideScrollBar) {
    const float pageRight = menuWindow.panelRight();
    // Out of a very round corner of the box, in which the first row would stand.
    const float inward = std::max(cornerInset(menuWindow.settings->settingsCornerRadius, 2.5F) - 2, 0.0F);
    RowColumns columns{};
    columns.names = menuWindow.sectionX + 7 + inward;
    columns.widgets = menuWindow.sectionX + widthShare(0.33F, 0.6F, 80);
    columns.right = pageRight - 10;
    columns.boxLeft = pageRight - 5 - widthShare(0.3F, 0.45F, 55);
    columns.boxRight = besideScrollBar ? columns.right : pageRight - 5 - inward;
    return columns;
}

void drawRows(Rows inView, const RowColumns& columns) {
    const bool listIsOpen =
        std::any_of(inView.begin(), inView.end(), [](const Setting* setting) { return setting->dropDownOpen; });
    float y = menuWindow.sectionY + 21.5F;
    for (Setting* const setting : inView) {
        const SettingRow row{*setting, columns, y, !listIsOpen};
        if (row.isUnderMouse(row.bounds())) {
            offerTooltip(setting->description);
        }
        std::visit([&row](auto& field) { drawRow(row, field); }, setting->field);
        y += SettingRow::step;
    }
}

void drawSettingsOf(const Module& module) {
    const MenuWindow& window = menuWindow;
    const RectF box{window.sectionX + 5, window.sectionY + 20, window.panelRight() - 5, window.panelBottom() - 5};
    const std::vector<Setting*>& shown = settingsShown(module);
    const std::size_t fitting = fittingRows(box, shown.size());
    const Rows inView = rowsInView(shown, fitting);
    endStaleActions(module, inView);
    drawBox(box, window.theme.settingsFill, window.theme.settingsOutline, window.settings->settingsCornerRadius);
    const bool scrolls = fitting < shown.size();
    if (scrolls) {
        drawRowBar(box, shown.size(), fitting);
    }
    drawRows(inView, placeColumns(scrolls));
}

} // namespace

void drawSettingsPage() {
    Module* const module = menuWindow.settingsTarget;
    const float left = menuWindow.sectionX + 5;
    const float top = menuWindow.sectionY + 2.5F;
    const RectF backButton{left, top, left + 20, top + 15};
    if (module == nullptr || drawBackButton(backButton)) {
        showPage(MenuPage::Modules);
        menuWindow.settingsTarget = nullptr;
        return;
    }
    drawTitle(*module, backButton);
    drawSettingsOf(*module);
}

void leaveSettingsPage() {
    clickGuiInput.waitingKeySetting = nullptr;
    if (menuWindow.settingsTarget != nullptr) {
        for (const auto& setting : menuWindow.settingsTarget->settings) {
            endActions(*setting);
        }
    }
}

} // namespace velmor
