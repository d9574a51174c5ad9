#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/host/Screens.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/Waypoints.h"
#include "tests/commands/CommandsFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using WorldCommandsTest = CommandsFixture;

TEST_F(WorldCommandsTest, TheClientTellsWhatTheGameKnows) {
    game.player.state.position = {1.005F, 65.62F, -7.5F};
    game.level.seed = -4172144997902289642;
    game.level.playerList = {{"Alex", 7, true, -12, "skin.a"}, {"Bo", 6, false, 99, ""}};
    EXPECT_THAT(run(".pos"), ElementsAre("§aX: 1.00 Y: 64.00 Z: -7.50"));
    EXPECT_THAT(run(".seed COPY"), ElementsAre("§aSeed: §7-4172144997902289642"));
    EXPECT_EQ(takeClipboard(), "");
    EXPECT_THAT(run(".seed copy"), ElementsAre("§aSeed: §7-4172144997902289642", "§aCopied seed to clipboard!"));
    EXPECT_EQ(takeClipboard(), "-4172144997902289642");
    EXPECT_THAT(
        run(".playerlist"),
        ElementsAre("§aName: Alex, §dPlatform: Windows, §9Is Host: Yes, §eActor Unique ID: -12, §bSkin Id: skin.a",
                    "§aName: Bo, §dPlatform: , §9Is Host: No, §eActor Unique ID: 99, §bSkin Id: "));

    EXPECT_THAT(run(".ip"), ElementsAre("§cYou're not playing on a server."));
    game.connection = {"play.example.net", 19132, nullptr, "203.0.113.7"};
    EXPECT_THAT(run(".server"), ElementsAre("You're currently playing on:\nIP: play.example.net \nNumerical IP: "
                                            "203.0.113.7 \nPort: 19132"));
    game.sender.connection = nullptr;
    EXPECT_THAT(run(".server"), ElementsAre("§cYou're not playing on a server."));
}

TEST_F(WorldCommandsTest, SaySendsEvenWhatLooksLikeACommand) {
    EXPECT_THAT(run(".say .help  me"), ElementsAre("§aSent Message"));
    EXPECT_THAT(takeSent(), ElementsAre("chat Steve: .help  me"));
    EXPECT_THAT(run(".say"), ElementsAre("§c§lUsage: §r.say <message>"));
    game.game.packetSender = nullptr;
    run(".say lost");
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(WorldCommandsTest, ClearchatEmptiesTheWindowAndTheScreenOverIt) {
    struct Screen final : ScreenView {
    } screen;
    client.currentScreenView = &screen;
    game.gui.chatLines = {{"one"}, {"two"}};
    currentScreen.name = "hud_screen";
    EXPECT_THAT(run(".cc"), IsEmpty());
    EXPECT_THAT(game.gui.chatLines, IsEmpty());
    EXPECT_FALSE(screen.contentChanged);
    currentScreen.name = "chat_screen";
    run(".clearchat");
    EXPECT_TRUE(screen.contentChanged);
}

TEST_F(WorldCommandsTest, EjectIsAskedForAndSilentOnlyByThatWord) {
    run(".eject quietly");
    EXPECT_TRUE(client.ejectRequested);
    EXPECT_FALSE(client.silentEject);
    run(".uninject silent");
    EXPECT_TRUE(client.silentEject);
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
    EXPECT_THAT(run(".wp add Two"), ElementsAre("§aSuccessfully added waypoint \"Two\""));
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
        {".wp add", usage},
        {".wp add A", tooShort},
        {".wp add §", tooShort},
        {".wp add §a§b", tooShort},
        {".wp add ", tooShort},
        {".wp add Ä", tooShort},
        {".wp add " + std::string(30, 'x'), tooLong},
        {".wp move Home", usage},
        {".wp add Home 1 2", usage},
        {".wp add Home 1 2 3 4", usage},
        {".wp add Home 1 2 x", usage},
        {".wp add Home 1 2 3x", usage},
        {".wp add Home 1 2 ", usage},
        {".wp add Home nan 2 3", usage},
        {".wp add Home 1 inf 3", usage},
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
