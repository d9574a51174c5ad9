#include "ui/menu/settings/ValueBox.h"

#include "ui/menu/Widgets.h"
#include "ui/menu/settings/SettingRow.h"

namespace velmor {
namespace {

constexpr float radius = 2.835F;

} // namespace

RectF valueBox(const SettingRow& row) {
    const float top = row.y + 1;
    return {row.columns.boxLeft, top, row.columns.boxRight, top + SettingRow::innerHeight};
}

void drawValueBox(const SettingRow& row, OpenSide open) {
    RectF box = valueBox(row);
    const float shade = row.isUnderMouse(box) ? 0.1F : 0.0F;
    std::uint16_t flags = roundedRect::allCorners;
    // The band with the round corners is left out, and so it is put where the box has ended already.
    if (open == OpenSide::Below) {
        box.y1 += radius;
        flags = roundedRect::topLeft | roundedRect::topRight | roundedRect::noBottom;
    } else if (open == OpenSide::Above) {
        box.y0 -= radius;
        flags = roundedRect::bottomLeft | roundedRect::bottomRight | roundedRect::noTop;
    }
    drawPlainBox(box, {shade, shade, shade, 0.5F}, radius, flags);
}

void drawValueText(const SettingRow& row, const std::string& text, float end) {
    constexpr float scale = 0.75F;
    const RectF box = valueBox(row);
    const float left = box.x0 + 2.5F;
    drawFittingLabel({left, centeredTop(box, scale)}, text, scale, end - left);
}

} // namespace velmor
