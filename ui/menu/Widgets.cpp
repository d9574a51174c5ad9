#include "ui/menu/Widgets.h"

#include "core/base/Relaxed.h"
#include "ui/Pointer.h"
#include "ui/Shapes.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"

#include <algorithm>

namespace velmor {
namespace {

const std::string newMark{"NEW"};

bool takeClick(bool& click, const RectF& box) {
    if (!readRelaxed(click) || !isUnderMouse(box)) {
        return false;
    }
    writeRelaxed(click, false);
    return true;
}

} // namespace

bool isInBox(const RectF& box, Vec2 place) {
    return place.x >= box.x0 && place.x < box.x1 && place.y >= box.y0 && place.y < box.y1;
}

bool isUnderMouse(const RectF& box) {
    return isInBox(box, menuWindow.mouse());
}

bool takeLeftClick(const RectF& box) {
    return takeClick(pointer.leftClick, box);
}

bool takeRightClick(const RectF& box) {
    return takeClick(pointer.rightClick, box);
}

bool takeAnyLeftClick() {
    const bool clicked = readRelaxed(pointer.leftClick);
    writeRelaxed(pointer.leftClick, false);
    return clicked;
}

bool isLeftHeld() {
    return readRelaxed(pointer.leftHeld);
}

bool isRightHeld() {
    return readRelaxed(pointer.rightHeld);
}

float fractionBetween(float position, float start, float end) {
    return end > start ? std::clamp((position - start) / (end - start), 0.0F, 1.0F) : 0.0F;
}

void offerTooltip(const std::string& description) {
    if (menuWindow.settings->showTooltips && !description.empty()) {
        menuWindow.tooltip = description;
    }
}

bool drawButton(const RectF& box) {
    const Theme& theme = menuWindow.theme;
    drawBox(box, isUnderMouse(box) ? theme.buttonHover : theme.buttonFill, theme.buttonOutline,
            menuWindow.settings->buttonCornerRadius);
    return takeLeftClick(box);
}

void drawBox(const RectF& box, const Color& fill, const Color& outline, float radius, std::uint16_t flags) {
    const ClickGuiMod& settings = *menuWindow.settings;
    const float width = box.x1 - box.x0;
    const float height = box.y1 - box.y0;
    // Outlines of a thin box that meet in its middle must not run on to its other side.
    const float outlineWidth = std::clamp(std::min(width, height) * 0.5F, 0.0F, settings.roundingOutlineSize);
    roundedRectOutlinedVerts(box.x0, box.y0, width, height, settings.roundingSmoothness, fill, outline, outlineWidth,
                             flags, radius);
}

void drawPlainBox(const RectF& box, const Color& fill, float radius, std::uint16_t flags) {
    roundedRectVerts(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0, menuWindow.settings->roundingSmoothness, fill,
                     flags, radius);
}

void drawBorderedRect(const RectF& box) {
    constexpr Color fill{18 / 255.0F, 18 / 255.0F, 18 / 255.0F, 1};
    constexpr Color border{50 / 255.0F, 50 / 255.0F, 50 / 255.0F, 1};
    fillRectVerts({box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1}, border, border.a);
    fillRectVerts(box, fill, fill.a);
}

void drawLabel(Vec2 position, const std::string& text, float scale) {
    drawText(position, text, white, scale, 1, fontIndex::notoSans, false);
}

float drawFittingLabel(Vec2 position, const std::string& text, float scale, float width) {
    const float fitting = fittingScale(text, scale, width);
    drawLabel({position.x, position.y + (labelHeight(scale) - labelHeight(fitting)) * 0.5F}, text, fitting);
    return labelWidth(text, fitting);
}

void drawCenteredLabel(const RectF& box, const std::string& text, float scale, bool shadow) {
    const float fitting = fittingScale(text, scale, box.x1 - box.x0);
    drawText(centeredPlace(box, text, fitting), text, white, fitting, 1, fontIndex::notoSans, shadow);
}

void drawNewMark(Vec2 position, float scale) {
    constexpr Color red{1, 0, 0, 1};
    drawText(position, newMark, red, scale, 1, fontIndex::notoSans, false);
}

Vec2 newMarkSize(float scale) {
    return {labelWidth(newMark, scale), labelHeight(scale)};
}

float fittingScale(const std::string& text, float scale, float width) {
    const float wanted = labelWidth(text, scale);
    const float room = std::max(width, 0.0F);
    return wanted > room ? scale * room / wanted : scale;
}

float scaleInHeight(float scale, float height) {
    // Above and below the letters a line is empty.
    constexpr float lettersOfLine = 0.8F;
    const float letters = labelHeight(scale) * lettersOfLine;
    const float room = std::max(height, 0.0F);
    return letters > room ? scale * room / letters : scale;
}

float centeredTop(const RectF& box, float scale) {
    return (box.y0 + box.y1 - labelHeight(scale)) * 0.5F;
}

Vec2 centeredPlace(const RectF& box, const std::string& text, float scale) {
    return {(box.x0 + box.x1 - labelWidth(text, scale)) * 0.5F, centeredTop(box, scale)};
}

float labelWidth(const std::string& text, float scale) {
    return textWidth(text, scale, fontIndex::notoSans);
}

float labelHeight(float scale) {
    return textHeight(scale, fontIndex::notoSans);
}

} // namespace velmor
