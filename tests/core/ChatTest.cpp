#include "core/Chat.h"

#include "core/platform/LoadedCode.h"
#include "tests/support/GameObjects.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;

// The chat is a list that the game reads and writes at any time, on its own thread.
TEST(Chat, ALineFromAThreadOfTheClientsWaitsForTheGames) {
    GameObjects game;
    offerGameFunction("displayClientMessage", &GameObjects::Gui::show);
    game.enterWorld();
    joinLibraryThread(startLibraryThread([] { printChat("from afar"); }));
    printChat("at once");
    flushPendingChat();
    EXPECT_THAT(game.gui.shown, ElementsAre("at once", "from afar"));
}

} // namespace
} // namespace velmor
