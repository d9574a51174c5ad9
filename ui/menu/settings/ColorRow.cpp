#include "ui/Shapes.h"
#include "ui/menu/ColorPicker.h"
#include "ui/menu/Widgets.h"
#include "ui/menu/settings/SettingRow.h"

namespace velmor {

void drawRow(const SettingRow& row, ColorField& field) {
    const RectF swatch{row.columns.right - 8.1F, row.y + 2, row.columns.right - 1, row.y + 9.1F};
    drawBorderedRect(swatch);
    fillRectVerts(swatch, field.get(), row.isUnderMouse(row.bounds()) ? 1.0F : 0.8F);
    row.drawName(swatch.x0 - 3);
    if (row.takeLeftClick(row.bounds())) {
        openColorPicker(field);
    }
}

} // namespace velmor
