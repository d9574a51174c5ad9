#include "ui/menu/Tabs.h"

#include "core/ClientPaths.h"
#include "core/SystemHelpers.h"
#include "core/base/Relaxed.h"
#include "modules/ModuleManager.h"
#include "ui/Shapes.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuPage.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"

#include <algorithm>
#include <array>
#include <string>

namespace velmor {
namespace {

/// What a label leaves free at both ends of its button.
constexpr float labelMargin = 3;
/// Below that a tab's label is shown as the tooltip as well.
constexpr float readableScale = 0.4F;
constexpr float copyPathScale = 0.75F;

struct Tab {
    MenuPage page;
    std::string label;
};

const std::array<Tab, 4>& tabs() {
    static const std::array<Tab, 4> all{{{MenuPage::Modules, "Modules"},
                                         {MenuPage::Configs, "Config Manager"},
                                         {MenuPage::Settings, "Client Settings"},
                                         {MenuPage::HudEditor, "HUD Editor"}}};
    return all;
}

/// The settings page is the tab's only while it shows the menu's own settings.
bool isCurrent(MenuPage page) {
    return readRelaxed(menuPage) == page &&
           (page != MenuPage::Settings || menuWindow.settingsTarget == menuWindow.settings);
}

void openTab(MenuPage page) {
    clickGuiInput.scroll = 0;
    if (page == MenuPage::Settings) {
        showSettingsOf(*menuWindow.settings);
    } else {
        showPage(page);
    }
}

void drawTab(const Tab& tab, const RectF& box, float labelScale) {
    const Theme& theme = menuWindow.theme;
    Color fill = theme.buttonFill;
    if (isUnderMouse(box)) {
        fill = theme.buttonHover;
    } else if (isCurrent(tab.page)) {
        fill = litFill(theme.buttonFill, theme.buttonHover);
    }
    drawBox(box, fill, theme.buttonOutline, menuWindow.settings->buttonCornerRadius);
    const RectF label{box.x0 + labelMargin, box.y0, box.x1 - labelMargin, box.y1};
    drawCenteredLabel(label, tab.label, labelScale);
    if (isUnderMouse(box) && fittingScale(tab.label, labelScale, label.x1 - label.x0) < readableScale) {
        offerTooltip(tab.label);
    }
    if (takeLeftClick(box)) {
        openTab(tab.page);
    }
}

RectF copyPathButton() {
    const MenuWindow& window = menuWindow;
    return {window.panelX + 5, window.panelBottom() - 20, window.sectionX - 5, window.panelBottom() - 5};
}

/// In front of a label of that scale, with its top left corner at `place`.
void drawFolder(Vec2 place, float scale) {
    const auto yellow = [](int r, int g, int b) {
        return Color{static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, 1};
    };
    // The measures are those for the usual scale.
    const float size = scale / copyPathScale;
    const float height = labelHeight(scale);
    const auto [left, top] = place;
    const float start = left + 0.25F * size;
    const float end = left + height + 3 * size;
    fillRectVerts({start, top - size, left + 4 * size, top}, yellow(200, 180, 50), 1);
    fillRectVerts({start, top, end, top + 0.5F * size}, yellow(200, 170, 50), 1);
    fillRectVerts({start, top + 0.5F * size, end, top + height + 0.75F * size}, yellow(255, 225, 90), 1);
}

} // namespace

void drawTabs() {
    constexpr float height = 20;
    constexpr float step = 22.5F;
    constexpr float heightOfAll = 3 * step + height;
    const MenuWindow& window = menuWindow;
    RectF box{window.panelX + 2.5F, window.sectionY + window.settings->modulePadding, window.sectionX - 2.5F, 0};
    // In a low window they are lower, so that all of them stay above the button at the bottom.
    const float room = copyPathButton().y0 - 2.5F - box.y0;
    const float size = std::clamp(room / heightOfAll, 0.0F, 1.0F);
    for (const Tab& tab : tabs()) {
        box.y1 = box.y0 + height * size;
        drawTab(tab, box, size);
        box.y0 += step * size;
    }
}

bool drawCopyPathButton() {
    // The blanks make room for the folder.
    static const std::string label = "       Copy Client Path";
    static const std::string hint = "Paste this into File Explorer or hit Win+R, paste, and enter";
    const RectF box = copyPathButton();
    const Theme& theme = menuWindow.theme;
    const bool hovered = isUnderMouse(box);
    drawBox(box, hovered ? theme.buttonHover : theme.buttonFill, theme.buttonOutline, 6.0F);
    if (hovered) {
        offerTooltip(hint);
    }
    const float fitting = fittingScale(label, copyPathScale, box.x1 - box.x0 - 2 * labelMargin);
    const Vec2 place = centeredPlace(box, label, fitting);
    drawFolder(place, fitting);
    drawLabel(place, label, fitting);
    if (!takeLeftClick(box)) {
        return false;
    }
    copyToClipboard(ClientPaths::root().string());
    return true;
}

} // namespace velmor
