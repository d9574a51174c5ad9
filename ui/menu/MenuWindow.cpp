#include "ui/menu/MenuWindow.h"

#include "core/base/Relaxed.h"
#include "modules/FindModule.h"
#include "ui/Batch.h"
#include "ui/HudModule.h"
#include "ui/Images.h"
#include "ui/Lines.h"
#include "ui/Pointer.h"
#include "ui/PushedMatrix.h"
#include "ui/RenderFrame.h"
#include "ui/RoundedRect.h"
#include "ui/Text.h"
#include "ui/menu/Backdrop.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/ColorPicker.h"
#include "ui/menu/ConfigPage.h"
#include "ui/menu/HudEditor.h"
#include "ui/menu/MenuImages.h"
#include "ui/menu/MenuPage.h"
#include "ui/menu/ModuleGrid.h"
#include "ui/menu/SearchBox.h"
#include "ui/menu/Tabs.h"
#include "ui/menu/Tooltip.h"
#include "ui/menu/Widgets.h"
#include "ui/menu/settings/DropDown.h"
#include "ui/menu/settings/SettingsPage.h"

#include <algorithm>
#include <utility>

namespace velmor {

MenuWindow menuWindow;

float MenuWindow::panelRadius() const {
    return std::min({settings->roundingRadius, panelW * 0.5F, panelH * 0.5F});
}

RectF MenuWindow::exitButton() const {
    const float margin = (sectionY - panelY) * 0.1F;
    const float top = panelY + margin;
    const float bottom = sectionY - margin;
    // Its round corner stays within the panel's: a point within one that is smaller by the button's radius.
    const float ownRadius = std::min(settings->buttonCornerRadius, (bottom - top) * 0.5F);
    const float inset = cornerInset(std::max(panelRadius() - ownRadius, 0.0F), margin);
    const float right = panelRight() - std::max(margin + 1, inset);
    return {right - (bottom - top), top, right, bottom};
}

namespace {

constexpr float wheelNotch = 15.0F;

void placeMouse() {
    if (readRelaxed(menuPage) != MenuPage::Settings) {
        clickGuiInput.waitingKeySetting = nullptr;
    }
    const Vec2 mouse = clickGuiInput.waitingKeySetting != nullptr ? Vec2{} : pointerPosition();
    menuWindow.mouseX = mouse.x;
    menuWindow.mouseY = mouse.y;
}

void placePanel() {
    MenuWindow& window = menuWindow;
    const ClickGuiMod& settings = *window.settings;
    const Vec2 size = guiSize();
    window.panelW = size.x * settings.guiWidth;
    window.panelH = size.y * settings.guiHeight;
    window.panelX = (size.x - window.panelW) * 0.5F;
    window.panelY = (size.y - window.panelH) * 0.5F;
    window.sectionX = window.panelW * settings.moduleSectionLeft + window.panelX;
    window.sectionY = window.panelH * settings.moduleSectionTop + window.panelY;
    window.sectionW = window.panelRight() - window.sectionX;
    window.endSection(window.panelBottom());
}

void drawPanel() {
    const MenuWindow& window = menuWindow;
    const ClickGuiMod& settings = *window.settings;
    if (settings.customBackground && !menuImages.background.empty()) {
        // Where it was drawn first it stays, whatever becomes of the window.
        static const Vec2 place{window.panelX, window.panelY};
        drawImage(menuImages.background, place, {window.panelW, window.panelH}, {0, 0}, {1, 1}, true, white,
                  settings.backgroundOpacity);
        return;
    }
    constexpr float outside = 1;
    drawRoundedRectOutlined(window.panelX - outside, window.panelY - outside, window.panelW + outside,
                            window.panelH + outside, settings.roundingSmoothness, window.theme.panelFill,
                            window.theme.panelOutline, settings.roundingOutlineSize, roundedRect::allCorners,
                            settings.roundingRadius);
}

/// True if the menu is to close.
bool drawExitButton() {
    static const std::string label = "X";
    const TriangleBatch batch;
    const RectF box = menuWindow.exitButton();
    drawCenteredLabel(box, label, scaleInHeight(1.0F, box.y1 - box.y0));
    return drawButton(box);
}

void drawLogo() {
    if (!menuImages.logo.empty()) {
        const RectF exit = menuWindow.exitButton();
        const float edge = exit.y1 - exit.y0;
        // In a low header it is no lower than its end.
        const float down = std::min(3.0F, 2 * (exit.y0 - menuWindow.panelY));
        drawImage(menuImages.logo, {menuWindow.panelX + 5, menuWindow.panelY + down}, {edge, edge}, {0, 0}, {1, 1},
                  true, white, 1);
    }
}

void drawDivider() {
    const MenuWindow& window = menuWindow;
    drawLine({window.panelX, window.sectionY}, {window.panelRight(), window.sectionY}, 0.5F, window.theme.panelOutline);
}

void drawPage() {
    const auto ticks = static_cast<float>(std::exchange(clickGuiInput.scrollTicks, 0));
    const MenuPage page = readRelaxed(menuPage);
    if (page != MenuPage::Settings) {
        clickGuiInput.settingsScroll = 0;
    }
    switch (page) {
    case MenuPage::Modules:
        clickGuiInput.scroll += ticks * wheelNotch;
        drawSearchBox();
        drawModuleGrid();
        break;
    case MenuPage::Configs:
        clickGuiInput.scroll += ticks * wheelNotch;
        drawConfigPage();
        break;
    case MenuPage::Settings:
        drawSettingsPage();
        break;
    case MenuPage::ColorPicker:
        drawColorPicker();
        break;
    case MenuPage::HudEditor:
        break;
    }
}

/// The element whose settings are shown, in the lower right corner of the window.
void drawPreview() {
    const MenuPage page = readRelaxed(menuPage);
    Module* const target = menuWindow.settingsTarget;
    if ((page != MenuPage::Settings && page != MenuPage::ColorPicker) || target == nullptr || !target->isHudElement()) {
        return;
    }
    constexpr float fromEdges = 2;
    auto& element = static_cast<HudModule&>(*target);
    const Vec2 window = guiSize();
    const Vec2 place = element.getPosition();
    const Vec2 size = element.getSize();
    const PushedMatrix moved(1, {window.x - place.x - size.x - fromEdges, window.y - place.y - size.y - fromEdges});
    element.renderInEditor(false);
    flushText();
}

/// Text is drawn when it is flushed, so what lies over a text needs a batch that comes later.
void drawWindow() {
    drawPanel();
    if (drawExitButton()) {
        bool cancel = false;
        clickGuiKey(escapeKey, true, &cancel);
        return;
    }
    drawLogo();
    {
        const TriangleBatch batch;
        drawDivider();
        drawTabs();
        if (drawCopyPathButton()) {
            return;
        }
        drawPage();
    }
    flushText();
    if (readRelaxed(menuPage) == MenuPage::Settings) {
        drawOpenDropDown();
        flushText();
    }
    drawPreview();
    drawTooltip();
}

void drawScaledWindow() {
    const float scale = menuWindow.settings->openScale;
    const Vec2 size = guiSize();
    const PushedMatrix scaled(scale, {size.x * 0.5F * (1 - scale), size.y * 0.5F * (1 - scale)});
    drawWindow();
    flushText();
}

} // namespace

void renderClickGui() {
    ClickGuiMod* const menu = findModule<ClickGuiMod>();
    if (menu == nullptr) {
        return;
    }
    // What others have queued lies below the menu.
    flushText();
    menuWindow.settings = menu;
    menuWindow.tooltip.clear();
    menuWindow.theme = makeTheme(*menu);
    if (readRelaxed(menuPage) == MenuPage::HudEditor) {
        renderHudEditor();
        return;
    }
    placeMouse();
    placePanel();
    setShaderColor(1, 1, 1, 1);
    stepOpening(*menu);
    drawBackdrop(*menu);
    drawScaledWindow();
    clearClicks();
}

void leavePage() {
    leaveSettingsPage();
    leaveColorPicker();
    clickGuiInput.searchActive = false;
}

void showPage(MenuPage page) {
    leavePage();
    // What the mouse did on the page before is not meant for this one.
    clearClicks();
    clickGuiInput.scrollTicks = 0;
    clickGuiInput.settingsScroll = 0;
    writeRelaxed(menuPage, page);
}

void showSettingsOf(Module& module) {
    showPage(MenuPage::Settings);
    menuWindow.settingsTarget = &module;
}

} // namespace velmor
