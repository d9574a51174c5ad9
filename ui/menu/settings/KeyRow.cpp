#include "modules/KeyCode.h"
#include "modules/KeyNames.h"
#include "ui/LineBuffer.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/settings/SettingRow.h"
#include "ui/menu/settings/ValueBox.h"

namespace velmor {

void drawRow(const SettingRow& row, KeyField& field) {
    const RectF box = valueBox(row);
    if (row.takeLeftClick(box)) {
        clickGuiInput.waitingKeySetting = &row.setting;
    }
    if (row.takeRightClick(box)) {
        field.set(keyCode::unbound);
    }
    drawValueBox(row);
    {
        const LineBuffer line;
        line.text = clickGuiInput.waitingKeySetting == &row.setting ? "..." : keyName(field.get());
        drawValueText(row, line.text, box.x1 - 2.5F);
    }
    row.drawName(box.x0 - 2);
}

} // namespace velmor
