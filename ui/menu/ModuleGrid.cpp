#include "ui/menu/ModuleGrid.h"

#include "modules/ModuleManager.h"
#include "ui/menu/CardGrid.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/ModuleCard.h"
#include "ui/menu/PageClip.h"
#include "ui/menu/ScrollBar.h"

#include <algorithm>
#include <vector>

namespace velmor {
namespace {

/// Those with a card, in the order of the cards; good until the next call. Settled before the first card is drawn: a
/// click on a star moves the cards of the next frame, not those of its own.
const std::vector<Module*>& shownModules() {
    static std::vector<Module*> shown;
    shown.clear();
    for (const bool favorites : {true, false}) {
        for (const auto& module : moduleManager().getSorted()) {
            if (module->isFavorite() == favorites && module->isListed() && module->matches(clickGuiInput.searchText)) {
                shown.push_back(module.get());
            }
        }
    }
    return shown;
}

/// How far the page can be scrolled down; 0 if nothing is below it.
float findMaxScroll(const CardGrid& grid) {
    const ClickGuiMod& settings = *menuWindow.settings;
    const auto count = static_cast<std::int32_t>(moduleManager().countMatching(clickGuiInput.searchText));
    const std::int32_t columns = settings.modulesPerRow;
    const std::int32_t rows = settings.modulesPerColumn;
    if (count < rows * columns) {
        return 0;
    }
    const float rowsAbove = static_cast<float>(count) / static_cast<float>(columns) - static_cast<float>(rows) + 1;
    return rowsAbove * grid.rowHeight();
}

} // namespace

void drawModuleGrid() {
    const ClickGuiMod& settings = *menuWindow.settings;
    const CardGrid grid = CardGrid::onPage(settings.modulesPerRow, settings.modulesPerColumn, settings.modulePadding);
    const float maxScroll = findMaxScroll(grid);
    clickGuiInput.scroll = std::clamp(clickGuiInput.scroll, 0.0F, maxScroll > 0 ? maxScroll + 1 : 0);
    followScrollBar(maxScroll);
    std::int32_t cell = 0;
    for (Module* module : shownModules()) {
        const RectF card = grid.card(cell++, clickGuiInput.scroll);
        if (isOnPage(card, settings.moduleCornerRadius)) {
            drawModuleCard(*module, card);
        }
    }
    drawScrollBar(maxScroll);
}

} // namespace velmor
