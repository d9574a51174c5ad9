#include "ui/Ellipse.h"
#include "ui/LineBuffer.h"
#include "ui/NumberText.h"
#include "ui/Shapes.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"
#include "ui/menu/settings/SettingRow.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmor {
namespace {

constexpr float knobRadius = (SettingRow::innerHeight - 2) * 0.5F;
constexpr float valueScale = 0.75F;
/// Between the value and the slider, and between the name and the value.
constexpr float valueGap = 5;

/// Where the knob can be.
struct Track {
    float left;
    float right;
};

Track trackOf(const SettingRow& row) {
    return {row.columns.widgets + 2 + 5, row.columns.right};
}

RectF hitBox(const SettingRow& row) {
    const Track track = trackOf(row);
    return {track.left - knobRadius, row.y + 1, track.right + knobRadius, row.y + 7.1F};
}

void appendValue(std::string& text, float value) {
    appendFixed(text, value, 2);
}
void appendValue(std::string& text, std::int32_t value) {
    appendInt(text, value);
}

float between(float low, float high, float fraction) {
    return std::lerp(low, high, fraction);
}
std::int32_t between(std::int32_t low, std::int32_t high, float fraction) {
    const auto from = static_cast<double>(low);
    return static_cast<std::int32_t>(from + (static_cast<double>(high) - from) * static_cast<double>(fraction));
}

/// From the press on the slider to the release the value follows the mouse, wherever that goes.
template <typename Number>
void followMouse(const SettingRow& row, NumberField<Number>& field) {
    Setting& setting = row.setting;
    // A press counts even if it is over by the time the frame is drawn.
    setting.dragging = row.takeLeftClick(hitBox(row)) || (setting.dragging && isLeftHeld() && !isRightHeld());
    if (setting.dragging) {
        const Track track = trackOf(row);
        field.set(between(field.minValue, field.maxValue, fractionBetween(menuWindow.mouseX, track.left, track.right)));
        setting.clamp();
    }
}

void drawTrack(const SettingRow& row, float fraction) {
    const Track track = trackOf(row);
    const float knob = std::lerp(track.left, track.right, fraction);
    const float top = row.y + 4.5F;
    const float bottom = row.y + 7.1F - 2;
    const bool isLit = row.setting.dragging || row.isUnderMouse(hitBox(row));
    const Color passed = brightened(menuWindow.theme.accent, isLit ? 1.0F : 0.8F);
    constexpr Color ahead{0.5F, 0.5F, 0.5F, 0.5F};
    fillRectVerts({track.left, top, knob, bottom}, passed, 1);
    fillRectVerts({knob, top, track.right, bottom}, ahead, ahead.a);
    fillEllipse({knob, row.middle()}, {knobRadius, knobRadius}, {1, 1, 1, 1}, menuWindow.settings->roundingSmoothness);
}

template <typename Number>
float valueWidth(Number value) {
    const LineBuffer line;
    appendValue(line.text, value);
    return labelWidth(line.text, valueScale);
}

template <typename Number>
void drawValue(const SettingRow& row, Number value) {
    const LineBuffer line;
    appendValue(line.text, value);
    drawLabel({trackOf(row).left - valueGap - labelWidth(line.text, valueScale), row.y + 2.5F}, line.text, valueScale);
}

template <typename Number>
void drawSlider(const SettingRow& row, NumberField<Number>& field) {
    followMouse(row, field);
    const Number value = field.get();
    drawTrack(row, fractionBetween(static_cast<float>(value), static_cast<float>(field.minValue),
                                   static_cast<float>(field.maxValue)));
    drawValue(row, value);
    // Room for the widest value, or the name's size would change while the slider moves.
    const float widest = std::max(valueWidth(field.minValue), valueWidth(field.maxValue));
    row.drawName(trackOf(row).left - valueGap - widest - valueGap);
}

} // namespace

void drawRow(const SettingRow& row, FloatField& field) {
    drawSlider(row, field);
}

void drawRow(const SettingRow& row, IntField& field) {
    drawSlider(row, field);
}

} // namespace velmor
