#pragma once

#include "core/ClientPaths.h"
#include "modules/ModuleManager.h"
#include "tests/support/GameObjects.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace velmor {

/// A game with a chat that is written down, and the client's folder in a folder of the test's own. The modules go at
/// the end.
class GameFixture : public testing::Test {
protected:
    GameFixture() {
        ::setenv("LOCALAPPDATA", (folder / "Local").c_str(), 1);
        offerGameFunction("displayClientMessage", &GameObjects::Gui::show);
        ClientPaths::ensureDirectories();
    }
    ~GameFixture() override {
        moduleManager().removeAll();
        moduleManager().releaseRetired();
    }

    std::vector<std::string> takeChat() { return std::exchange(game.gui.shown, {}); }

    test::TempFolder folder;
    GameObjects game;
};

} // namespace velmor
