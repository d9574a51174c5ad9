#include "ui/menu/ColorPicker.h"

#include "core/base/Relaxed.h"
#include "modules/Setting.h"
#include "ui/Ellipse.h"
#include "ui/Hsv.h"
#include "ui/LineBuffer.h"
#include "ui/NumberText.h"
#include "ui/Pointer.h"
#include "ui/Shapes.h"
#include "ui/Text.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/ColorPickerLayout.h"
#include "ui/menu/MenuPage.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"

#include <algorithm>
#include <cstdint>

namespace velmor {
namespace {

constexpr Color black{0, 0, 0, 1};

enum class Handle : std::uint8_t { None, Field, HueStrip, AlphaStrip };

struct Picker {
    /// Null before the first opening.
    ColorField* target{};
    /// As it was on opening.
    Color kept;
    /// The target as the picker knows it; when it is another one, somebody else has changed it.
    Color shown;
    /// Of `shown`, but a grey has kept the hue that it came from, and black its saturation: dragged out of the grey
    /// again, it is the same colour.
    Hsv hsv;
    /// From the press on it to the release.
    Handle dragged{};
};

Picker picker;

/// The neutral end for what isn't a number.
float unit(float value) {
    return value > 0 ? std::min(value, 1.0F) : 0.0F;
}

void show(const Color& color) {
    const Hsv hsv = toHsv(color);
    picker.shown = color;
    picker.hsv = {unit(hsv.h), unit(hsv.s), unit(hsv.v)};
}

void write(const Color& color) {
    picker.target->set(color);
    picker.shown = color;
}

void writeHsv() {
    write(withAlpha(toColor(picker.hsv), picker.shown.a));
}

/// Pressed on a part, it is dragged until the release, wherever the mouse goes; a quick click moves it once.
Handle findDragged(const ColorPickerLayout& layout) {
    if (takeLeftClick(layout.field)) {
        return Handle::Field;
    }
    if (takeLeftClick(layout.hueStrip)) {
        return Handle::HueStrip;
    }
    if (takeLeftClick(layout.alphaStrip)) {
        return Handle::AlphaStrip;
    }
    // A new press elsewhere: the release before it fell between two frames.
    return isLeftHeld() && !readRelaxed(pointer.leftClick) ? picker.dragged : Handle::None;
}

void followMouse(const ColorPickerLayout& layout) {
    picker.dragged = findDragged(layout);
    const float down = fractionBetween(menuWindow.mouseY, layout.field.y0, layout.field.y1);
    switch (picker.dragged) {
    case Handle::Field:
        picker.hsv.s = fractionBetween(menuWindow.mouseX, layout.field.x0, layout.field.x1);
        picker.hsv.v = 1 - down;
        writeHsv();
        break;
    case Handle::HueStrip:
        picker.hsv.h = down;
        writeHsv();
        break;
    case Handle::AlphaStrip:
        write(withAlpha(picker.shown, 1 - down));
        break;
    case Handle::None:
        break;
    }
}

void drawMarker(Vec2 center, float radius, float scale) {
    constexpr float width = 0.5F;
    const float step = menuWindow.settings->roundingSmoothness;
    const float outer = radius * scale;
    const float inner = (radius - width) * scale;
    drawEllipseOutline(center, {outer, outer}, white, step, width * 0.5F * scale);
    drawEllipseOutline(center, {inner, inner}, black, step, width * 0.5F * scale);
}

/// `fraction` is from 0 at the upper end to 1.
float heightAt(const RectF& rect, float fraction) {
    return rect.y0 + (rect.y1 - rect.y0) * fraction;
}

void drawStripMarker(const RectF& strip, float fraction, float scale) {
    drawMarker({(strip.x0 + strip.x1) * 0.5F, heightAt(strip, fraction)}, 3.5F, scale);
}

void drawField(const ColorPickerLayout& layout) {
    const RectF& field = layout.field;
    const Color hue = toColor({picker.hsv.h, 1, 1});
    fillRectGradient4(field, white, hue, white, hue);
    fillRectGradient2(field, withAlpha(black, 0), black);
    drawMarker({field.x0 + (field.x1 - field.x0) * picker.hsv.s, heightAt(field, 1 - picker.hsv.v)}, 4, layout.scale);
}

void drawHueStrip(const ColorPickerLayout& layout) {
    constexpr int segments = 15;
    const RectF& strip = layout.hueStrip;
    for (int i = 0; i < segments; ++i) {
        const float from = static_cast<float>(i) / segments;
        const float to = static_cast<float>(i + 1) / segments;
        fillRectGradient2({strip.x0, heightAt(strip, from), strip.x1, heightAt(strip, to)}, toColor({from, 1, 1}),
                          toColor({to, 1, 1}));
    }
    drawStripMarker(strip, picker.hsv.h, layout.scale);
}

void drawChecker(const RectF& strip) {
    constexpr Color grey{0.5F, 0.5F, 0.5F, 1};
    constexpr int mostRows = 4096;
    const float cell = (strip.x1 - strip.x0) * 0.5F;
    fillRectVerts(strip, black, 1);
    for (int row = 0; row < mostRows; ++row) {
        const float y = strip.y0 + static_cast<float>(row) * cell;
        if (!(y < strip.y1)) {
            break;
        }
        const float x = strip.x0 + (row % 2 == 0 ? 0 : cell);
        fillRectVerts({x, y, x + cell, std::min(y + cell, strip.y1)}, grey, 1);
    }
}

void drawAlphaStrip(const ColorPickerLayout& layout) {
    const RectF& strip = layout.alphaStrip;
    drawChecker(strip);
    fillRectGradient2(strip, withAlpha(picker.shown, 1), withAlpha(picker.shown, 0));
    drawStripMarker(strip, 1 - unit(picker.shown.a), layout.scale);
}

void appendChannel(std::string& text, const char* label, float channel) {
    text += label;
    appendInt(text, static_cast<std::int64_t>(unit(channel) * 256));
}

void drawNumbers(const ColorPickerLayout& layout) {
    // The game's fonts tell the width of one line.
    static const std::string widestLine = "Alpha: 100.0%";
    const Color& color = picker.shown;
    const LineBuffer lines;
    appendChannel(lines.text, "Red: ", color.r);
    appendChannel(lines.text, "\nGreen: ", color.g);
    appendChannel(lines.text, "\nBlue: ", color.b);
    lines.text += "\nAlpha: ";
    appendFixed(lines.text, unit(color.a) * 100, 1);
    lines.text += '%';
    drawText(layout.text, lines.text, white, fittingScale(widestLine, layout.textScale, layout.textWidth), 1,
             fontIndex::notoSans, true);
}

bool drawLabeledButton(const RectF& box, const std::string& label, float scale) {
    constexpr float labelScale = 0.9F;
    drawCenteredLabel({box.x0 + 2 * scale, box.y0, box.x1 - 2 * scale, box.y1}, label, labelScale * scale);
    return drawButton(box);
}

void drawButtons(const ColorPickerLayout& layout) {
    static const std::string save = "Save";
    static const std::string cancel = "Cancel";
    if (drawLabeledButton(layout.saveButton, save, layout.scale)) {
        showPage(MenuPage::Settings);
    }
    if (drawLabeledButton(layout.cancelButton, cancel, layout.scale)) {
        write(picker.kept);
        showPage(MenuPage::Settings);
    }
}

} // namespace

void openColorPicker(ColorField& field) {
    showPage(MenuPage::ColorPicker);
    picker.target = &field;
    picker.kept = field.get();
    show(picker.kept);
}

void drawColorPicker() {
    if (picker.target == nullptr) {
        return;
    }
    const Color current = picker.target->get();
    if (current != picker.shown) {
        show(current);
    }
    const ColorPickerLayout layout;
    followMouse(layout);
    drawField(layout);
    drawHueStrip(layout);
    drawAlphaStrip(layout);
    fillRectVerts(layout.preview, picker.shown, picker.shown.a);
    drawNumbers(layout);
    drawButtons(layout);
}

void leaveColorPicker() {
    picker.dragged = Handle::None;
}

} // namespace velmor
