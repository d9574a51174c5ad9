#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// On the server, whose answers the test gives. K queues once.
class HiveUtilsTest : public ClientTest {
protected:
    void join(const json& settings) {
        loadClient();
        play("set server.silent true\nserver geo.thehive.invalid\nrun 2");
        set(settings);
    }
    /// On from now on.
    void set(const json& settings) {
        writeConfig({{"Requeue", {{"keybind", 75}}}, {"HiveUtils", on(settings)}});
        play("chat .config load default\nrun 1");
    }
    void ticks(int count) { run("run " + std::to_string(count) + " 50"); }
    void say(const std::string& message, int type = 0, const std::string& xuid = "") {
        run("packet 9 type=" + std::to_string(type) + " message=" + json(message).dump() +
            " xuid=" + json(xuid).dump());
    }
    /// To the question that the client has just asked.
    void answer(const std::string& server) {
        for (const std::string& line :
             std::vector<std::string>{"proxy p1", "type x", "region EU", "server name " + server}) {
            say("You are connected to " + line);
        }
    }
    /// Sent since the last call, but for the client's questions.
    std::vector<json> sent() {
        std::vector<json> packets = run("query sent").at("packets");
        std::erase_if(packets, [](const json& packet) { return packet.value("command", "") == "/connection"; });
        return packets;
    }
    std::vector<std::string> queued() {
        std::vector<std::string> commands;
        for (const json& packet : sent()) {
            commands.push_back(packet.value("command", ""));
        }
        return commands;
    }
    std::string lastLine() { return run("query chat").at("lines").back(); }
    /// 0 if none has come by then.
    int ticksUntilQueued(int longest) {
        for (int tick = 1; tick <= longest; ++tick) {
            ticks(1);
            if (!queued().empty()) {
                return tick;
            }
        }
        return 0;
    }
    bool isOn() {
        run("chat .config save");
        return config().at("HiveUtils").at("enabled");
    }
    void dodge(const std::string& names) const {
        std::filesystem::create_directories(root());
        writeFile(root() / "dodged.txt", names);
    }
};

TEST_F(HiveUtilsTest, AMatchThatEndsIsAnsweredAndTheNextOneQueuedFor) {
    run("set user.xuid \"2535\"");
    join({{"AutoGG", true}, {"AutoRQ", true}, {"AutoGG message", 0}});
    ticks(22);
    answer("SKY-DUOS7");
    const char* const messages[] = {"gg", "GG", "Bingo!", "Good game!", "Good match!"};
    for (int i = 0; i < 5; ++i) {
        set({{"AutoGG", true}, {"AutoGG message", i}});
        say("§a§lGame OVER!", 6);
        EXPECT_THAT(sent(),
                    ElementsAre(json{
                        {"id", 9}, {"type", 1}, {"sourceName", "Player"}, {"message", messages[i]}, {"xuid", "2535"}}));
    }
    set({{"AutoRQ", true}});
    say("Game OVER!", 0, "99");
    say("Game OVER!", 1);
    EXPECT_THAT(queued(), IsEmpty()) << "a player says so";
    say(std::string(1'000'000, 'x') + "Game OVER!");
    EXPECT_THAT(queued(), ElementsAre("/q sky-duos"));
    say("Game OVER!");
    EXPECT_THAT(queued(), ElementsAre("/q sky-duos"));
    EXPECT_EQ(lastLine(), "Game OVER!");
    EXPECT_THAT(run("query chat").at("lines"), testing::Contains("§aQueuing: SkyWars"));
    say("§6[§e!§6] You can buy this");
    EXPECT_THAT(lastLine(), HasSubstr("buy"));
    set({{"Hide info", true}});
    say("§6[§e!§6] You can buy that");
    say("§6[§e!§6] You can buy that", 6);
    EXPECT_THAT(lastLine(), HasSubstr("§a"));
    say("§6[§e!§6] A player", 0, "99");
    EXPECT_THAT(lastLine(), HasSubstr("A player"));
}

TEST_F(HiveUtilsTest, WhatIsQueuedForFollowsTheSettingsWhereNothingIsDetected) {
    const struct {
        int game;
        int size;
        const char* command;
        const char* message;
    } rows[] = {
        {0, 0, "sky", "SkyWars, team size: Solo"},
        {0, 1, "sky-duos", "SkyWars, team size: Duo"},
        {0, 3, "sky-mega", "SkyWars, team size: Mega"},
        {1, 2, "sky-kits", "Sky-Kits, team size: Solo"},
        {2, 2, "bed-squads", "BedWars, team size: Squad"},
        {3, 1, "sg-duos", "SurvivalGames, team size: Duo"},
        {4, 1, "murder", "MurderMystery"},
        {5, 0, "dr", "Deathrun"},
        {6, 0, "drop", "Block-Drop"},
        {7, 0, "ctf", "CTF"},
        {8, 1, "bridge-duos", "Bridge, team size: Duo"},
        {9, 0, "party", "Party"},
        {10, 0, "ground", "Ground"},
        {11, 0, "grav", "Gravity"},
        {12, 0, "hide", "Hide"},
        {13, 2, "sky-classic-squads", "Sky-Classic, team size: Squad"},
        {99, 99, "sky-classic", "Sky-Classic, team size: Solo"},
    };
    join({});
    for (const auto& row : rows) {
        set({{"Game", row.game}, {"TeamSize", row.size}});
        play("key 75 tap\nrun 1");
        EXPECT_THAT(queued(), ElementsAre(std::string("/q ") + row.command));
        EXPECT_EQ(lastLine(), std::string("§aQueuing: ") + row.message);
    }
    EXPECT_TRUE(isOn());
    EXPECT_FALSE(config().at("Requeue").at("enabled"));
    EXPECT_EQ(config().at("HiveUtils").at("TeamSize"), 0) << "one that the game has not is given up";

    ticks(22);
    answer("BED-SQUADS12");
    play("key 75 tap\nrun 1");
    EXPECT_THAT(queued(), ElementsAre("/q bed-squads"));
    EXPECT_EQ(lastLine(), "§aQueuing: BedWars");
    set({{"Detect game", false}, {"AutoRQ", true}, {"Game", 8}, {"TeamSize", 1}});
    play("key 75 tap\nrun 1");
    EXPECT_THAT(queued(), ElementsAre("/q bridge-duos"));
    // The list of modules and the commands have it under a name that tells of the choice.
    run("chat .unbind hiveutils");
    EXPECT_THAT(lastLine(), HasSubstr("Could not find module"));
    set({{"AutoRQ", true}});
    run("chat .unbind hiveutils");
    EXPECT_THAT(lastLine(), Not(HasSubstr("Could not find module")));
}

TEST_F(HiveUtilsTest, ARefusedCommandIsSentTwiceMore) {
    join({{"AutoRQ", true}});
    ticks(22);
    answer("SKY7");
    say("You send commands too quickly");
    EXPECT_THAT(lastLine(), HasSubstr("too quickly")) << "nothing was queued for";
    say("Game OVER!");
    EXPECT_THAT(queued(), ElementsAre("/q sky"));
    say("Unknown command q");
    EXPECT_EQ(lastLine(), "Game OVER!");
    for (int refusal = 1; refusal <= 2; ++refusal) {
        say("Game OVER! You send commands too quickly");
        EXPECT_EQ(ticksUntilQueued(40), 15) << refusal;
    }
    say("You send commands too quickly");
    EXPECT_EQ(ticksUntilQueued(40), 0) << "that was the third";
    say("Unknown command x");
    EXPECT_EQ(lastLine(), "Unknown command x") << "nobody waits for one any more";

    play("key 75 tap\nrun 1");
    EXPECT_THAT(queued(), ElementsAre("/q sky"));
    say("too quickly");
    run("packet 61");
    EXPECT_EQ(ticksUntilQueued(30), 0) << "the lobby has changed";
    play("key 75 tap\nrun 1");
    EXPECT_THAT(queued(), ElementsAre("/q sky"));
    answer("HUB1");
    say("too quickly");
    EXPECT_EQ(ticksUntilQueued(40), 0) << "there is no game to ask for any more";
    play("key 75 tap\nrun 1");
    EXPECT_THAT(queued(), ElementsAre("/q sky"));
    say("commands too quickly");
    EXPECT_THAT(lastLine(), HasSubstr("too quickly")) << "of what the settings say nothing is looked for";
}

TEST_F(HiveUtilsTest, TheLineAboveTheHotbarTellsWhenToLook) {
    enum Mode { Delay, ActionBar, Both };
    constexpr int never = 0;
    const std::string number = "§aStarting in §a§l";
    const struct {
        Mode mode;
        int ticks;
        std::vector<std::string> lines;
    } rows[] = {
        {Delay, 7, {number + "3"}},
        {ActionBar, 30, {number + "3"}},
        {ActionBar, never, {number + "4", "§e1"}},
        {Both, 30, {number + "0", number + "3", "§a§l3"}},
        {Both, never, {"xy", number + "4", number + "5"}},
        {Both, 7, {number + "6", "§a§l§73", "§eStarting in §a§l3", number + "3...", number, number + "3 "}},
        {Both, 7, {number + "3s", number + "-3", number + std::string(40, '1'), std::string(500'000, ' ') + "§a"}},
    };
    dodge("bob\n");
    join({});
    run(R"(set level.players ["Player", "xBobby"])");
    for (const auto& row : rows) {
        set({{"AutoDodge", true}, {"DodgeMode", static_cast<int>(row.mode)}, {"DodgeDelay", 7}});
        for (const std::string& line : row.lines) {
            run("packet 88 type=4 text=" + json(line).dump());
            play("key 75 tap\nrun 1 0.001");
            (void)queued();
            EXPECT_EQ(ticksUntilQueued(34), row.ticks) << line.substr(0, 60);
        }
    }
}

TEST_F(HiveUtilsTest, ALobbyIsLeftForWhoIsInItOrIsNot) {
    const struct {
        const char* name;
        const char* list;
        const char* players;
        bool support;
        bool leaves;
    } rows[] = {
        {"part of a name, in any case", "alice\nBOB\n", R"(["xBobby"])", false, true},
        {"nobody", "alice\n", R"(["xBobby"])", false, false},
        {"an empty line", "\n\r\n", R"(["xBobby"])", false, false},
        {"a friend", "bob\n", R"(["eve", "xBobby"])", true, false},
        {"no friend", "alice\n", R"(["eve", "xBobby"])", true, true},
        {"in an empty lobby", "bob\n", "[]", true, true},
    };
    join({});
    for (const auto& row : rows) {
        dodge(row.list);
        run(std::string("set level.players ") + row.players);
        set({{"AutoDodge", true}, {"DodgeDelay", 1}, {"Support", row.support}});
        ticks(2);
        EXPECT_EQ(!queued().empty(), row.leaves) << row.name;
    }
    run("give 8 minecraft:cat_pet_egg");
    (void)queued();
    ticks(4);
    EXPECT_THAT(queued(), IsEmpty()) << "in the hub nobody is looked for";
    play("give 8 stone\ngive 9 minecraft:cat_pet_egg\nrun 4 50");
    EXPECT_EQ(queued().size(), 4U);
    play("screen dimension_change_screen\nrun 1 1");
    (void)queued();
    ticks(4);
    EXPECT_THAT(queued(), IsEmpty()) << "nor on the way";
    play("set level.players [\"eve\"]\nchat .dodge add eve\nscreen close\nrun 4 50");
    EXPECT_THAT(queued(), IsEmpty()) << "a friend from now on";
}

TEST_F(HiveUtilsTest, AWarningComesOnceInALobby) {
    dodge("bob\n");
    join({{"AutoDodge", true}, {"Warn", true}});
    const std::string tooLong(1'000'000, 'b');
    run("set level.players " + json({"Bob", "eve", "Bobby", tooLong + "ob"}).dump());
    ticks(30);
    EXPECT_THAT(shown(), testing::AllOf(HasSubstr("§lHiveUtils - Warning§r\nBob is in the lobby!\n"),
                                        HasSubstr("\nBobby is in the lobby!"), Not(HasSubstr("bbb"))));
    ticks(120);
    EXPECT_THAT(shown(), Not(HasSubstr("Warning")));
    play("screen dimension_change_screen\nrun 4 50\nscreen close\nrun 30 50");
    EXPECT_THAT(shown(), HasSubstr("\nBob is in the lobby!"));
    ticks(120);
    set({{"AutoDodge", true}, {"Warn", true}, {"Support", true}});
    ticks(30);
    EXPECT_THAT(shown(), HasSubstr("\nNobody you support is in the lobby!")) << "who was warned of isn't found";
    ticks(120);
    EXPECT_THAT(shown(), Not(HasSubstr("Warning")));
    play("world leave\nrun 2\nserver geo.thehive.invalid\nrun 30 50");
    EXPECT_THAT(shown(), HasSubstr("\nNobody you support is in the lobby!"));
    EXPECT_THAT(queued(), IsEmpty());
}

TEST_F(HiveUtilsTest, ElsewhereItTurnsItselfOff) {
    const json settings{{"AutoDodge", true}, {"Game", 4}};
    writeConfig({{"HiveUtils", on(settings)}, {"Requeue", on({{"keybind", 75}})}});
    loadClient();
    play("run 2\nworld enter\nrun 2\nchat .config save");
    EXPECT_FALSE(config().at("HiveUtils").at("enabled"));
    EXPECT_FALSE(config().at("Requeue").at("enabled"));
    EXPECT_EQ(config().at("HiveUtils").at("Game"), 4);
    EXPECT_THAT(sent(), IsEmpty());
    set(settings);
    EXPECT_THAT(run("query chat").at("lines"), testing::Contains("§cThis module can only be used on TheHive!"));
    EXPECT_FALSE(isOn());
    // Loaded by a player who stands there already.
    play("world leave\nserver geo.thehive.invalid\nrun 2");
    eject();
    writeConfig({{"HiveUtils", on(settings)}});
    loadClient();
    run("run 4");
    EXPECT_TRUE(isOn());
}

} // namespace
} // namespace velmor::test
