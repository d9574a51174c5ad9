#include "ui/menu/HudEditor.h"

#include "core/base/Relaxed.h"
#include "core/host/InputEvents.h"
#include "modules/ModuleManager.h"
#include "ui/Batch.h"
#include "ui/HudModule.h"
#include "ui/Pointer.h"
#include "ui/RenderFrame.h"
#include "ui/Shapes.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuPage.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"

#include <string>

namespace velmor {
namespace {

struct HudEditor {
    /// The element that the mouse holds, or null.
    HudModule* dragTarget{};
    /// From the element's top left corner to the mouse, at the press.
    float grabOffsetX{};
    float grabOffsetY{};
    /// The element snapped to the window's centre line in the last move: `snappedX` to the vertical one.
    bool snappedX{};
    bool snappedY{};
    bool backPressed{};
    const std::string backLabel{"Back"};
};

HudEditor editor;

constexpr float labelScale = 1.5F;
constexpr float snapRadius = 7.5F;

Vec2 labelPlace() {
    const Vec2 window = guiSize();
    return centeredPlace({0, 0, window.x, window.y}, editor.backLabel, labelScale);
}

RectF backButton() {
    const Vec2 text = labelPlace();
    return {text.x - 4, text.y - 2, text.x + labelWidth(editor.backLabel, labelScale) + 4,
            text.y + labelHeight(labelScale) + 2};
}

/// Null if `module` is no element, or off.
HudModule* shownElement(Module* module) {
    return module->isHudElement() && module->isEnabled() ? static_cast<HudModule*>(module) : nullptr;
}

HudModule* elementAt(Vec2 place) {
    for (Module* const module : moduleManager().getModules()) {
        HudModule* const element = shownElement(module);
        if (element != nullptr && element->contains(place.x, place.y)) {
            return element;
        }
    }
    return nullptr;
}

void drawSnapLines() {
    const Vec2 window = guiSize();
    if (editor.snappedY) {
        fillRectVerts({0, window.y / 2 - 0.5F, window.x, window.y / 2 + 0.5F}, white, 1);
    }
    if (editor.snappedX) {
        fillRectVerts({window.x / 2 - 0.5F, 0, window.x / 2 + 0.5F, window.y}, white, 1);
    }
}

void drawBackButton() {
    const Theme& theme = menuWindow.theme;
    const RectF box = backButton();
    const Color& fill = isInBox(box, pointerPosition()) ? theme.buttonHover : theme.buttonFill;
    drawPlainBox(box, fill, 4.2F);
}

void grab(HudModule& element, Vec2 mouse) {
    const Vec2 place = element.getPosition();
    editor.dragTarget = &element;
    editor.grabOffsetX = mouse.x - place.x;
    editor.grabOffsetY = mouse.y - place.y;
}

/// Whether a coordinate of the mouse is close enough to the window's centre on that axis.
bool snaps(float mouse, float center) {
    return mouse >= center - snapRadius && mouse < center + snapRadius;
}

} // namespace

void renderHudEditor() {
    if (editor.backPressed) {
        editor.backPressed = false;
        showPage(MenuPage::Modules);
        return;
    }
    {
        const Vec2 window = guiSize();
        const TriangleBatch batch;
        fillRectVerts({0, 0, window.x, window.y}, menuWindow.settings->darkBackdropColor,
                      menuWindow.settings->backdropAlphaDark);
        drawSnapLines();
        drawBackButton();
    }
    drawText(labelPlace(), editor.backLabel, white, labelScale, 1, fontIndex::notoSans, true);
    flushText();
    for (Module* const module : moduleManager().getModules()) {
        if (HudModule* const element = shownElement(module)) {
            element->renderInEditor(true);
            flushText();
        }
    }
}

void editorMouseDown(std::int32_t button, std::int32_t x, std::int32_t y) {
    if (button != mouseButton::left && button != mouseButton::right) {
        return;
    }
    const Vec2 mouse = toUiUnits({static_cast<float>(x), static_cast<float>(y)});
    HudModule* const hit = elementAt(mouse);
    if (hit != nullptr && button == mouseButton::left) {
        grab(*hit, mouse);
    } else if (hit != nullptr) {
        showSettingsOf(*hit);
    } else if (button == mouseButton::left && isInBox(backButton(), mouse)) {
        editor.backPressed = true;
    }
}

void editorMouseMove(std::int32_t x, std::int32_t y) {
    HudModule* const element = editor.dragTarget;
    if (element == nullptr) {
        return;
    }
    const Vec2 mouse = toUiUnits({static_cast<float>(x), static_cast<float>(y)});
    const Vec2 window = guiSize();
    const Vec2 center{window.x * 0.5F, window.y * 0.5F};
    const Vec2 size = element->getSize();
    Vec2 place{mouse.x - editor.grabOffsetX, mouse.y - editor.grabOffsetY};
    editor.snappedX = snaps(mouse.x, center.x);
    editor.snappedY = snaps(mouse.y, center.y);
    if (editor.snappedX) {
        place.x = center.x - size.x * 0.5F;
    }
    if (editor.snappedY) {
        place.y = center.y - size.y * 0.5F;
    }
    const auto corner = static_cast<Anchor>((place.y >= center.y ? 2 : 0) + (place.x >= center.x ? 1 : 0));
    const Vec2 offsets = HudModule::absoluteForAnchor(corner, place);
    element->x = offsets.x;
    element->y = offsets.y;
    writeRelaxed(element->anchor.currentIndex, static_cast<std::int32_t>(corner));
    element->clampToScreen();
}

void editorMouseUp(std::int32_t button) {
    if (button == mouseButton::left) {
        editor.dragTarget = nullptr;
        editor.snappedX = false;
        editor.snappedY = false;
    }
}

void editorKey(std::int32_t key, bool pressed) {
    if (key == escapeKey && pressed) {
        showPage(MenuPage::Modules);
    }
}

} // namespace velmor
