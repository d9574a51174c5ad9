#include "ui/menu/Tooltip.h"

#include "ui/Batch.h"
#include "ui/RenderFrame.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/Widgets.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr float textScale = 0.9F;

} // namespace

void drawTooltip() {
    const std::string& text = menuWindow.tooltip;
    if (text.empty()) {
        return;
    }
    const float width = labelWidth(text, textScale);
    // What would stand beyond the window's edges could not be read.
    const float y = std::max(menuWindow.mouseY - 10, 3.0F);
    float x = menuWindow.mouseX + 3;
    if (x + width + 2 >= menuWindow.panelW) {
        x = menuWindow.mouseX - (width + 5);
    }
    x = std::max(std::min(x, guiSize().x - width - 7), 3.0F);
    {
        const TriangleBatch batch;
        drawBorderedRect({x - 2, y - 2, x + 4 + width + 2, y + 8.1F + 2});
    }
    drawLabel({x + 2, y}, text, textScale);
}

} // namespace velmor
