#include "ui/menu/settings/SettingRow.h"

#include "ui/LineBuffer.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"

namespace velmor {
namespace {

constexpr float nameScale = 0.9F;
constexpr float newScale = 0.8F;
constexpr float newGap = 2;

} // namespace

bool SettingRow::isUnderMouse(const RectF& box) const {
    return reacts && velmor::isUnderMouse(box);
}

bool SettingRow::takeLeftClick(const RectF& box) const {
    return reacts && velmor::takeLeftClick(box);
}

bool SettingRow::takeRightClick(const RectF& box) const {
    return reacts && velmor::takeRightClick(box);
}

void SettingRow::drawName(float end, std::string_view suffix) const {
    const bool isMarked = setting.isNew && menuWindow.settings->displayNew;
    const LineBuffer line;
    line.text = setting.name;
    line.text += suffix;
    const float forMark = isMarked ? newGap + newMarkSize(newScale).x : 0;
    const float width = drawFittingLabel({columns.names, y + 1}, line.text, nameScale, end - columns.names - forMark);
    if (isMarked) {
        drawNewMark({columns.names + width + newGap, y + 1}, newScale);
    }
}

} // namespace velmor
