#include "ui/Ellipse.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"
#include "ui/menu/settings/SettingRow.h"

namespace velmor {
namespace {

constexpr float trackWidth = 2 * SettingRow::innerHeight;
constexpr float radius = 3.645F;
/// From an end of the track to the middle of the knob there.
constexpr float knobInset = 4.455F;

void drawSwitch(const RectF& track, bool on) {
    constexpr Color offColor{0.5F, 0.5F, 0.5F, 0.5F};
    const Color onColor = withAlpha(brightened(menuWindow.theme.accent, 0.8F), 1);
    drawPlainBox(track, on ? onColor : offColor, radius);
    const Vec2 knob{on ? track.x1 - knobInset : track.x0 + knobInset, (track.y0 + track.y1) * 0.5F};
    fillEllipse(knob, {radius, radius}, {1, 1, 1, 0.9F}, menuWindow.settings->roundingSmoothness);
}

} // namespace

void drawRow(const SettingRow& row, BoolField& field) {
    if (row.takeLeftClick({row.columns.widgets + 2, row.y, row.columns.right, row.y + SettingRow::step})) {
        field.set(!field.get());
    }
    const float top = row.y + 1;
    const RectF track{row.columns.right - trackWidth, top, row.columns.right, top + SettingRow::innerHeight};
    drawSwitch(track, field.get());
    row.drawName(track.x0 - 2);
}

} // namespace velmor
