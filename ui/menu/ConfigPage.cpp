#include "ui/menu/ConfigPage.h"

#include "core/Chat.h"
#include "core/ClientPaths.h"
#include "core/base/FolderFiles.h"
#include "modules/ConfigManager.h"
#include "ui/menu/CardGrid.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/ConfigCard.h"
#include "ui/menu/ConfigList.h"
#include "ui/menu/MenuWindow.h"
#include "ui/menu/ScrollBar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>

namespace velmor {
namespace {

ConfigList configList;

/// What the page was asked for in this frame. It is done when all is drawn: a config may change every setting of the
/// menu.
struct Request {
    void (*act)(const std::string& name){};
    std::string name;
};

void loadConfig(const std::string& name) {
    configManager().load(name);
}

void saveConfig(const std::string& name) {
    configManager().saveAs(name);
}

void removeConfig(const std::string& name) {
    configManager().remove(name);
}

void createConfig(const std::string& name) {
    configManager().load(name, {.create = true, .reset = true});
}

/// One that no config has: it would be reset.
std::string drawFreeName() {
    std::string name;
    do {
        name = fmt::format("new_{}", std::rand());
    } while (findFile(ClientPaths::configs(), name + ".conf"));
    return name;
}

/// Loading a config closes the menu.
void keepMenuOpen() {
    ClickGuiMod& menu = *menuWindow.settings;
    if (!menu.isEnabled()) {
        menu.reopen = true;
        menu.setEnabled(true);
        // No press of a key has opened it.
        clickGuiInput.justOpened = false;
    }
}

void carryOut(const Request& request) {
    try {
        request.act(request.name);
    } catch (const std::filesystem::filesystem_error& error) {
        printChat(fmt::format("{}The files of config {}{}{} can't be used: {}", chatColor::error, chatColor::name,
                              request.name, chatColor::error, error.code().message()));
    }
    keepMenuOpen();
    configList.expire();
}

/// How far the page can be scrolled down to its last card.
float findMaxScroll(const CardGrid& grid, std::int32_t lastCard) {
    constexpr float roundingError = 0.01F;
    const float margin = grid.card(0, 0).y0 - menuWindow.sectionY;
    const float below = grid.card(lastCard, 0).y1 + margin - menuWindow.sectionBottom;
    return below > roundingError ? below : 0;
}

Request drawCards(const CardGrid& grid, const std::vector<std::string>& names, float scroll) {
    const std::string& current = configManager().name();
    Request request;
    std::int32_t index = 0;
    for (const std::string& name : names) {
        switch (drawConfigCard(grid.card(index++, scroll), name, name == current)) {
        case ConfigCardClick::Load:
            request = {loadConfig, name};
            break;
        case ConfigCardClick::Save:
            request = {saveConfig, name};
            break;
        case ConfigCardClick::Remove:
            request = {removeConfig, name};
            break;
        case ConfigCardClick::None:
            break;
        }
    }
    if (drawNewConfigCard(grid.card(index, scroll))) {
        request = {createConfig, drawFreeName()};
    }
    return request;
}

} // namespace

void drawConfigPage() {
    const ClickGuiMod& settings = *menuWindow.settings;
    const std::vector<std::string>& names = configList.names();
    const CardGrid grid =
        CardGrid::onPage(settings.configsPerRow, settings.configsPerColumn, std::trunc(settings.configPadding));
    const float maxScroll = findMaxScroll(grid, static_cast<std::int32_t>(names.size()));
    clickGuiInput.scroll = std::clamp(clickGuiInput.scroll, 0.0F, maxScroll);
    followScrollBar(maxScroll);
    const Request request = drawCards(grid, names, clickGuiInput.scroll);
    drawScrollBar(maxScroll);
    if (request.act != nullptr) {
        carryOut(request);
    }
}

} // namespace velmor
