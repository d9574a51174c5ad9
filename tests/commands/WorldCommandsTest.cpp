#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/host/Screens.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/world/Waypoints.h"
#include "tests/commands/CommandsFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WorldCommandsTest = CommandsFixture;

TEST_F(WorldCommandsTest, OnlyWhatIsThereIsCopiedToldOrSent) {
    game.level.seed = -4172144997902289642;
    EXPECT_THAT(run(".seed COPY"), ElementsAre("§aSeed: §7-4172144997902289642"));
    EXPECT_EQ(takeClipboard(), "");
    game.game.packetSender = nullptr;
    run(".say lost");
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(WorldCommandsTest, ClearchatEmptiesTheWindowAndTellsTheScreenOverIt) {
    game.gui.chatLines = {{"one"}, {"two"}};
    EXPECT_THAT(run(".cc"), IsEmpty());
    EXPECT_THAT(game.gui.chatLines, IsEmpty());
    EXPECT_TRUE(currentScreen.chatChanged);
}

class WaypointCommandTest : public CommandsFixture {
protected:
    Waypoints& waypoints = *moduleManager().getModule<Waypoints>();
};

TEST_F(WaypointCommandTest, PlacesAreKeptUntilTheyAreRemoved) {
    game.player.state.position = {-3.2F, 70.9F, 12.0F};
    game.dimension.id = 1;
    EXPECT_THAT(run(".wp add Home"), ElementsAre("§aSuccessfully added waypoint \"Home\"",
                                                 "§eEnable the waypoints module to see it ingame!"));
    waypoints.setEnabled(true);
    EXPECT_THAT(run(".wp add §lHo§rme"), ElementsAre("§cWaypoint \"Home\" already exists"));
    EXPECT_THAT(run(".wp add Höhle -1.5 20 3e2"), ElementsAre("§aSuccessfully added waypoint \"Höhle\""));
    restart();
    EXPECT_EQ(waypoints.store->find("Home"), (Waypoint{{-3.5F, 70, 12.5F}, 1}));
    EXPECT_EQ(waypoints.store->find("Höhle"), (Waypoint{{-1.5F, 20, 300}, 1}));

    EXPECT_THAT(run(".wp remove Home"), ElementsAre("§aRemoved waypoint \"Home\""));
    EXPECT_THAT(run(".wp remove Home"), ElementsAre("§cUnknown waypoint \"Home\""));
    run(".wp add Two");
    EXPECT_THAT(run(".wp removeall"), ElementsAre("§aRemoved 2 waypoints!"));
    EXPECT_THAT(*waypoints.store->all(), IsEmpty());
}

TEST_F(WaypointCommandTest, NoOtherPlaceGetsIn) {
    const std::string usage = "§c§lUsage: §r.waypoint <add|remove|removeall> <name>";
    const std::string tooShort = "§cInvalid name! Must be more than 1 character!";
    const std::string tooLong = "§cInvalid name! Must be less than 30 characters!";
    const struct {
        std::string line;
        std::string answer;
    } rows[] = {
        {".wp", usage},
        {".wp add A", tooShort},
        {".wp add §a§b", tooShort},
        {".wp add Ä", tooShort},
        {".wp add " + std::string(30, 'x'), tooLong},
        {".wp move Home", usage},
        {".wp add Home 1 2", usage},
        {".wp add Home 1 2 3x", usage},
        {".wp add Home nan 2 3", usage},
        {".wp add Home 1 2 1e99", usage},
    };
    for (const auto& row : rows) {
        EXPECT_THAT(run(row.line), ElementsAre(row.answer)) << row.line;
    }
    EXPECT_THAT(*waypoints.store->all(), IsEmpty());
    run(".wp add " + std::string(29, 'x'));
    EXPECT_EQ(waypoints.store->all()->size(), 1U);

    game.game.player = nullptr;
    run(".wp removeall");
    EXPECT_EQ(waypoints.store->all()->size(), 1U) << "without a player there is no world to mark";
}

} // namespace
} // namespace velmor::test
