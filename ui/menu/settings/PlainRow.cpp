#include "ui/LineBuffer.h"
#include "ui/NumberText.h"
#include "ui/menu/Widgets.h"
#include "ui/menu/settings/SettingRow.h"

namespace velmor {
namespace {

void drawWithoutWidget(const SettingRow& row) {
    row.drawName(row.columns.widgets);
    const LineBuffer line;
    line.text = "Not implemented (";
    appendInt(line.text, static_cast<std::int64_t>(row.setting.kind()));
    line.text += ')';
    const float x = row.columns.widgets + 2;
    drawFittingLabel({x, row.y + 1}, line.text, 0.9F, row.columns.right - x);
}

} // namespace

void drawRow(const SettingRow& row, DoubleField& /*field*/) {
    drawWithoutWidget(row);
}

void drawRow(const SettingRow& row, Int64Field& /*field*/) {
    drawWithoutWidget(row);
}

void drawRow(const SettingRow& row, StringField& /*field*/) {
    drawWithoutWidget(row);
}

} // namespace velmor
