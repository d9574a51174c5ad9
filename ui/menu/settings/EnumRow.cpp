#include "ui/Lines.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/settings/DropDown.h"
#include "ui/menu/settings/SettingRow.h"
#include "ui/menu/settings/ValueBox.h"

namespace velmor {
namespace {

/// Where the arrow ends, for both ends that a box can have.
float arrowRight() {
    return menuWindow.panelRight() - 12.5F;
}

void drawArrow(const RectF& box) {
    constexpr float halfWidth = 0.25F;
    const float right = arrowRight();
    const Vec2 tip{right - 2.5F, box.y0 + 5.346F};
    const float top = box.y0 + 2.673F;
    drawLine({right - 5, top}, tip, halfWidth, white);
    drawLine({right, top}, tip, halfWidth, white);
}

OpenSide sideOfList(const RectF& list, const RectF& box) {
    return list.y0 < box.y0 ? OpenSide::Above : OpenSide::Below;
}

} // namespace

void drawRow(const SettingRow& row, EnumField& field) {
    const RectF box = valueBox(row);
    // A click on the box of an open list is one beside the list, which closes it.
    if (row.takeLeftClick(box)) {
        row.setting.dropDownOpen = true;
    }
    OpenSide open = OpenSide::None;
    if (row.setting.dropDownOpen) {
        open = sideOfList(placeDropDown(row, field), box);
    }
    drawValueBox(row, open);
    drawArrow(box);
    drawValueText(row, field.choices->current().name, arrowRight() - 6.5F);
    row.drawName(box.x0 - 2, ":");
}

} // namespace velmor
