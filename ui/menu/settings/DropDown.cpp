#include "ui/menu/settings/DropDown.h"

#include "ui/Batch.h"
#include "ui/LineBuffer.h"
#include "ui/Shapes.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"
#include "ui/menu/settings/SettingRow.h"
#include "ui/menu/settings/ValueBox.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace velmor {
namespace {

/// What drawOpenDropDown() is to draw.
struct PlacedList {
    Setting* setting{};
    EnumField* field{};
    RectF area;
    float entryHeight{};
};

PlacedList placed;

/// On the page, whatever room the box leaves for it there.
float listTop(const RectF& box, float height) {
    const float below = box.y1;
    const float above = box.y0 - height;
    if (below + height <= menuWindow.panelBottom()) {
        return below;
    }
    return above >= menuWindow.sectionY ? above : menuWindow.panelBottom() - height;
}

/// True if it was clicked.
bool drawEntry(const RectF& box, const EnumChoice& entry) {
    const float shade = isUnderMouse(box) ? 0.1F : 0.0F;
    fillRectVerts(box, {shade, shade, shade, 1}, 1);
    const LineBuffer line;
    line.text = "  ";
    line.text += entry.name;
    const float room = box.x1 - box.x0;
    const float scale = 0.75F * (box.y1 - box.y0) / SettingRow::innerHeight;
    drawFittingLabel({box.x0, centeredTop(box, scale)}, line.text, scale, room);
    return takeLeftClick(box);
}

} // namespace

RectF placeDropDown(const SettingRow& row, EnumField& field) {
    const auto& entries = field.choices->entries;
    const auto offered = static_cast<float>(
        std::count_if(entries.begin(), entries.end(), [](const EnumChoice& entry) { return entry.condition(); }));
    const RectF box = valueBox(row);
    // Every entry can be reached, if need be as a low one.
    const float height = std::min(offered * SettingRow::innerHeight, std::max(menuWindow.sectionH, 0.0F));
    const float top = listTop(box, height);
    placed = {&row.setting, &field, {box.x0, top, row.columns.right, top + height}, height / std::max(offered, 1.0F)};
    return placed.area;
}

void drawOpenDropDown() {
    const PlacedList list = std::exchange(placed, {});
    if (list.setting == nullptr) {
        return;
    }
    const TriangleBatch batch;
    RectF box = list.area;
    const auto& entries = list.field->choices->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].condition()) {
            continue;
        }
        box.y1 = box.y0 + list.entryHeight;
        if (drawEntry(box, entries[i])) {
            list.field->set(static_cast<std::int32_t>(i));
            list.setting->dropDownOpen = false;
        }
        box.y0 = box.y1;
    }
    if (takeAnyLeftClick()) {
        list.setting->dropDownOpen = false;
    }
}

} // namespace velmor
