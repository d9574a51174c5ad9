#include "sandbox/game/Game.h"
#include "tests/client/ClientFixture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using nlohmann::json;

constexpr std::array elements{"ArrowsCount",  "BPS",           "Biome",     "CPS",        "Clock",     "ComboCounter",
                              "Coordinates",  "DayTime",       "FPS",       "Level",      "Ping",      "Waila",
                              "ReachDisplay", "ServerDisplay", "Watermark", "ConDisplay", "Keystrokes"};

class HudTest : public ClientTest {
protected:
    HudTest() {
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }

    /// All elements on, each with `settings`.
    void startWithAll(const json& settings = json::object()) {
        json config = json::object();
        for (const char* const name : elements) {
            config[name] = settings;
            config[name]["enabled"] = true;
        }
        writeConfig(config);
        startInWorld();
    }

    /// Places and colours are numbers, in everything that the client drew.
    void expectNumbers(const std::string& when) {
        for (const json& op : clientOps()) {
            if (op.at("op") == "text") {
                EXPECT_TRUE(op.at("x").is_number() && op.at("y").is_number()) << when << ": " << op;
            } else {
                for (const json& vertex : op.at("vertices")) {
                    EXPECT_TRUE(std::all_of(vertex.begin(), vertex.end(), [](const json& n) { return n.is_number(); }))
                        << when << ": " << vertex;
                }
            }
        }
    }
};

TEST_F(HudTest, EveryElementFollowsTheGame) {
    run("set time.system 1704110400000");
    startWithAll();
    const std::string cow = std::to_string(run("spawn cow 3 70 3").at("id").get<int>());
    const struct {
        const char* name;
        std::string before;
        std::string commands;
        std::string after;
    } cases[] = {
        {"arrows, of every slot", "[Arrows: 0]", "give 3 arrow count=5\ngive 35 tipped_arrow count=64\nrun 10",
         "[Arrows: 69]"},
        {"arrows in the off hand", "[Arrows: 69]", "give 36 arrow count=2\nrun 10", "[Arrows: 71]"},
        {"speed", "[BPS: 0.00]", "key 87 down\nrun 12", "[BPS: 4.32]"},
        {"no speed", "[BPS: 4.32]", "key 87 up\nrun 12", "[BPS: 0.00]"},
        {"clicks", "[CPS: 0 - 0]", "mouse click 1\nmouse click 1\nmouse click 2", "[CPS: 2 - 1]"},
        {"no clicks", "[CPS: 2 - 1]", "run 61", "[CPS: 0 - 0]"},
        {"place", "[XYZ: ", "set player.position [-10.26,200.62,77]", "[XYZ: -10.3, 19"},
        {"biome, by its name", "[Biome: ", "run 1", "§7]"},
        {"world's clock", "[Time: ", "set level.time 47995", "[Time: 2399"},
        {"wall clock", "[Clock: 12:00 01.01.2024]", "set time.system 951782399000", "[Clock: 23:59 28.02.2000]"},
        {"experience", "[Level: 0%]", "set player.experience 0.62", "[Level: 62%]"},
        {"no experience", "[Level: 62%]", "set player.gameType 1", "[No level available]"},
        {"a hit that counts", "[Combo: 0]", "attack " + cow + "\npacket 27 actorId=" + cow + " event=2", "[Combo: 1]"},
        {"a hit that was not answered", "[Combo: 1]", "attack " + cow + "\npacket 27 actorId=" + cow + " event=3",
         "[Combo: 1]"},
        {"being hit", "[Combo: 1]", "set player.hurtTime 9\nrun 4", "[Combo: 0]"},
        {"what is looked at", "", "aim actor " + cow, "minecraft:cow\n"},
        {"another thing", "minecraft:cow", "aim block 8 0 8 1", "minecraft:bedrock\n"},
        {"nothing", "minecraft:bedrock", "aim none", "Velmor"},
        {"no server", "[Server: Local]", "run 1", "[Ping: Local]"},
        {"a server", "[Server: Local]", "server play.example.net 19132", "[Server: play.example.net:19132]"},
        {"its distance", "[Ping: 20 ms]", "set server.ping 143", "[Ping: 143 ms]"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT(shown(), testing::HasSubstr(row.before)) << row.name;
        play(row.commands);
        EXPECT_THAT(shown(), testing::HasSubstr(row.after)) << row.name;
    }
    EXPECT_THAT(shown(), testing::Not(testing::HasSubstr("minecraft:"))) << "nothing is aimed at any more";
}

TEST_F(HudTest, AHitShowsItsReachUntilItIsFourSecondsOld) {
    startWithAll();
    run("run 10");
    json eyes = run("get player.position").at("value");
    eyes[2] = eyes[2].get<double>() + 2.25;
    const json cow = run("spawn cow " + eyes[0].dump() + " " + eyes[1].dump() + " " + eyes[2].dump());
    run("aim actor " + cow.at("id").dump());
    EXPECT_THAT(shown(), testing::HasSubstr("[Reach: 0.00]"));
    play("mouse down 1\nrun 6\nmouse up 1");
    EXPECT_THAT(shown(), testing::HasSubstr("[Reach: 2.25]"));
    run("run 228");
    EXPECT_THAT(shown(), testing::HasSubstr("[Reach: 2.25]"));
    run("run 20");
    EXPECT_THAT(shown(), testing::HasSubstr("[Reach: 0.00]"));
}

TEST_F(HudTest, NothingThatAConfigHoldsBreaksThePicture) {
    struct Case {
        const char* name;
        json settings;
        /// The config counts as broken, and nothing of it is taken.
        bool refused{};
    };
    const std::vector<Case> cases{
        {"far outside", {{"X", 1e30}, {"Y", -1e30}}},
        {"beyond a float", {{"X", 1e300}, {"Y", -1e300}, {"Anchor", 3}}},
        {"nothing", {{"X", nullptr}, {"Y", nullptr}, {"Size", nullptr}}},
        {"texts for places", {{"X", "left"}, {"Y", "top"}}, true},
        {"texts for sizes", {{"Size", "big"}, {"Radius", "round"}}, true},
        {"an anchor that is none", {{"Anchor", 77}}},
        {"an anchor below zero", {{"Anchor", -1}}},
        {"huge",
         {{"Size", 1e300}, {"Radius", 1e300}, {"Roundness", 1e300}, {"Outline", true}, {"Outline size", 1e300}}},
        {"less than nothing", {{"Size", -1e300}, {"Radius", -5}, {"Roundness", -1}, {"Outline", true}}},
        {"no roundness", {{"Roundness", 0}, {"Size", 0}}},
    };
    for (const Case& row : cases) {
        startWithAll(row.settings);
        run("run 3");
        EXPECT_EQ(clientTexts().size() < elements.size() / 2, row.refused) << row.name;
        expectNumbers(row.name);
        eject();
        std::filesystem::remove(root() / "Configs" / "default.conf");
    }
}

TEST_F(HudTest, AnElementSurvivesAWindowThatIsTooSmallForIt) {
    startWithAll();
    run("run 1");
    const std::size_t count = clientTexts().size();
    for (const char* const size : {"[1,1]", "[3,4000]", "[4000,2]", "[60,60]"}) {
        play(std::string("set window.size ") + size + "\nrun 2");
        EXPECT_EQ(clientTexts().size(), count) << size;
        expectNumbers(size);
    }
    play("set window.size [1280,720]\nrun 2");
    for (const json& op : clientOps()) {
        if (op.at("op") == "text") {
            EXPECT_GE(op.at("x"), 0) << op;
            EXPECT_LT(op.at("x"), 640) << op;
            EXPECT_GE(op.at("y"), -1) << op;
            EXPECT_LT(op.at("y"), 360) << op;
        }
    }
}

TEST_F(HudTest, AnyTextCanBeShown) {
    startWithAll();
    const std::vector<std::string> names{std::string(10'000, 'x'), "broken\xC3\x28\xFF\xE2\x82", "ends\xC2\xA7", "\xC2",
                                         "\xC2\xA7\xC2\xA7\xC2\xA7"
                                         "a\xC2\xA7"};
    for (const std::string& name : names) {
        play("server " + name + "\nrun 2");
        EXPECT_THAT(shown(), testing::HasSubstr("[Server: "));
        expectNumbers(name.substr(0, 10));
    }
    play("world leave\nworld enter\nrun 2");
    EXPECT_THAT(shown(), testing::HasSubstr("[Server: Local]"));
}

TEST_F(HudTest, AGameWithoutFontsOrMaterialsStaysWithoutTexts) {
    sandbox::game().main.fonts = nullptr;
    sandbox::game().client.materials = nullptr;
    startWithAll();
    play("run 5\nkey 114 tap\nrun 5");
    EXPECT_THAT(clientTexts(), testing::IsEmpty());
    expectNumbers("without fonts");
    eject();
}

} // namespace
} // namespace velmor::test
