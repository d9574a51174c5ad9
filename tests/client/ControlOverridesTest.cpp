#include "tests/client/MenuFixture.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

namespace velmor::test {
namespace {

using nlohmann::json;

/// With a boss, a line in the chat and a scoreboard. The window is 640 by 360 units.
class ControlOverridesTest : public MenuTest {
protected:
    void startHud(const json& modules) {
        writeConfig(modules);
        startInWorld();
        play("set hud.bossName \"Wither\"\nset hud.sidebar true\npacket 9 type=0 message=\"hello\"\nrun 3");
    }
    void change(const json& modules) {
        writeConfig(modules);
        play("chat .config load default\nrun 2");
    }
    json placeOf(const std::string& control) { return run("get control." + control + ".position").at("value"); }
    /// As the config has it.
    json placed(const std::string& element) {
        run("chat .config save");
        const auto saved = config().at(element);
        return {saved.at("Anchor"), saved.at("X"), saved.at("Y")};
    }
    /// Where the game drew a text of its own, empty if it didn't.
    json gameText(const std::string& text) {
        const json frame = run("query frame");
        for (const json& op : frame.at("ops")) {
            if (op.at("by") == "game" && op.at("op") == "text" && op.at("text") == text) {
                return {op.at("x"), op.at("y")};
            }
        }
        return {};
    }
    /// All controls that the last frame drew, with their sizes.
    std::map<std::string, json> controls() {
        std::map<std::string, json> found;
        collect(run("query controls").at("root"), found);
        return found;
    }
    std::set<std::string> drawn() {
        std::set<std::string> names;
        for (const auto& [name, size] : controls()) {
            names.insert(name);
        }
        return names;
    }

private:
    static void collect(const json& control, std::map<std::string, json>& found) {
        if (control.at("drawn") == true) {
            found[control.at("name")] = control.at("size");
        }
        for (const json& child : control.at("children")) {
            collect(child, found);
        }
    }
};

struct Moved {
    const char* module;
    const char* control;
    json home;
};

const Moved movedControls[]{{"BossBar", "boss_bar_control", {229, 4}},
                            {"Chat", "chat_panel", {4, 236}},
                            {"PaperDoll", "paper_doll", {16, 16}},
                            {"Position", "player_position", {4, 40}},
                            {"Scoreboard", "sidebar", {536, 150}}};

TEST_F(ControlOverridesTest, AControlStandsWhereItsElementDoesAndGoesHomeWithIt) {
    json modules;
    for (const Moved& row : movedControls) {
        modules[row.module] = on({{"X", 400}, {"Y", 100}, {"Anchor", 3}});
    }
    startHud(modules);
    for (const Moved& row : movedControls) {
        EXPECT_EQ(placeOf(row.control), json({240, 260})) << row.module;
    }
    EXPECT_EQ(gameText("Wither"), json({300, 260})) << "what lies in it follows";
    for (json& row : modules) {
        row["Move"] = false;
    }
    change(modules);
    for (const Moved& row : movedControls) {
        EXPECT_EQ(placeOf(row.control), row.home) << row.module;
    }
    for (json& row : modules) {
        row["Move"] = true;
    }
    change(modules);
    EXPECT_EQ(placeOf("chat_panel"), json({240, 260}));
    eject();
    run("run 2");
    for (const Moved& row : movedControls) {
        EXPECT_EQ(placeOf(row.control), row.home) << row.module;
    }
    EXPECT_EQ(gameText("Wither"), json({289, 4}));
}

TEST_F(ControlOverridesTest, AnElementThatWasNeverPlacedStandsWhereTheGameHadItsControl) {
    startHud({{"BossBar", on()}, {"PaperDoll", on({{"Anchor", 3}})}, {"Chat", on({{"Move", false}})}});
    EXPECT_EQ(placed("BossBar"), json({0, 229, 4}));
    EXPECT_EQ(placed("PaperDoll"), json({3, 624, 344})) << "by its own corner";
    EXPECT_EQ(placed("Chat"), json({0, 4, 236}));
    for (const Moved& row : movedControls) {
        EXPECT_EQ(placeOf(row.control), row.home) << row.control;
    }
}

TEST_F(ControlOverridesTest, WaitsForTheGamesLayout) {
    writeConfig({{"BossBar", on({{"X", 5000}, {"Y", 100}})}, {"Position", on()}});
    bringIn();
    run("client wait");
    play("world enter\nset control.boss_bar_control.position [0,4]\nset control.player_position.position [4,0]\nrun 3");
    EXPECT_EQ(placeOf("boss_bar_control"), json({0, 4}));
    EXPECT_EQ(placed("BossBar"), json({0, 5000, 100})) << "nor is the element clamped before";
    EXPECT_EQ(placed("Position"), json({0, -1, -1}));
    play("set control.boss_bar_control.position [229,4]\nset control.player_position.position [4,40]\nrun 3");
    EXPECT_EQ(placeOf("boss_bar_control"), json({458, 100}));
    EXPECT_EQ(placed("Position"), json({0, 4, 40}));
}

TEST_F(ControlOverridesTest, FollowsTheGameThroughItsChanges) {
    startHud({{"BossBar", on({{"X", 30}, {"Y", 30}, {"keybind", 66}})}});
    // Another window: the game has another place for it.
    play("set window.size [1000,600]\nrun 2");
    EXPECT_EQ(placeOf("boss_bar_control"), json({30, 30}));
    play("key 66 tap\nrun 1");
    EXPECT_EQ(placeOf("boss_bar_control"), json({159, 4}));
    play("key 66 tap\nrun 1");
    EXPECT_EQ(placeOf("boss_bar_control"), json({30, 30}));
    // A world left for another without a frame between them.
    play("world leave\nworld enter\nkey 66 tap\nkey 66 tap\nrun 2");
    EXPECT_EQ(placeOf("boss_bar_control"), json({30, 30}));
    // A screen over it: it stays, and is followed again afterwards.
    play("screen inventory_screen\nrun 2\nset control.boss_bar_control.position [100,100]\nrun 2");
    EXPECT_EQ(placeOf("boss_bar_control"), json({100, 100}));
    play("screen close\nrun 1");
    EXPECT_EQ(placeOf("boss_bar_control"), json({30, 30}));
    play("key 66 tap\nrun 1");
    EXPECT_EQ(placeOf("boss_bar_control"), json({100, 100})) << "where the game put it last";
}

TEST_F(ControlOverridesTest, AnElementThatNobodyMovedGoesAlongWithTheGamesLayout) {
    startHud({{"BossBar", on()}, {"Scoreboard", on()}});
    play("set window.size [800,480]\nrun 2");
    EXPECT_EQ(placeOf("boss_bar_control"), json({109, 4}));
    EXPECT_EQ(placed("Scoreboard"), json({0, 296, 90}));
    play("set window.size [1280,720]\nrun 2");
    EXPECT_EQ(placeOf("sidebar"), json({536, 150}));
}

TEST_F(ControlOverridesTest, APaperDollIsScaledAndStays) {
    const auto sizeOf = [this] { return controls()["paper_doll"]; };
    startHud({{"PaperDoll", on({{"Scale", 2}, {"Always show", true}, {"X", 50}, {"Y", 60}, {"keybind", 66}})}});
    EXPECT_EQ(sizeOf(), json({30, 30}));
    play("set hud.paperDollAlpha 0\nrun 2");
    EXPECT_EQ(view().at("paperDoll"), true);
    play("key 66 tap\nrun 1");
    EXPECT_EQ(sizeOf(), json({15, 15}));
    play("set hud.paperDollAlpha 0\nrun 2");
    EXPECT_EQ(view().at("paperDoll"), false);
    change({{"PaperDoll", on({{"Always show", true}, {"Disable", true}})}});
    EXPECT_EQ(view().at("paperDoll"), false);
}

struct Hidden {
    json modules;
    std::set<std::string> gone;
};

TEST_F(ControlOverridesTest, HidesWhatItsSettingsSayAndNothingElse) {
    startHud({});
    const std::set<std::string> all = drawn();
    const Hidden rows[]{
        {{{"BossBar", on({{"Disable", true}})}}, {"filled_progress_bar", "boss_name"}},
        {{{"Chat", on({{"Disable", true}})}}, {"chat_background", "chat_text"}},
        {{{"Chat", on({{"No background", true}})}}, {"chat_background"}},
        {{{"Position", on({{"Disable", true}})}}, {"player_position", "player_position_text"}},
        {{{"Position", on({{"No background", true}})}}, {"player_position"}},
        {{{"Scoreboard", on({{"No numbers", true}})}}, {"scoreboard_sidebar_score"}},
        {{{"Scoreboard", on({{"No background", true}})}}, {"scoreboard_sidebar_background"}},
        {{{"Scoreboard", on({{"Disable", true}})}},
         {"scoreboard_sidebar_background", "scoreboard_sidebar_title", "scoreboard_sidebar_player",
          "scoreboard_sidebar_score"}},
    };
    for (const Hidden& row : rows) {
        change(row.modules);
        std::set<std::string> expected = all;
        for (const std::string& name : row.gone) {
            EXPECT_EQ(expected.erase(name), 1U) << name;
        }
        EXPECT_EQ(drawn(), expected) << row.modules;
    }
    change({});
    EXPECT_EQ(drawn(), all);
}

TEST_F(ControlOverridesTest, TheScoreboardOfTheHiveHasANameOfItsOwn) {
    writeConfig({{"Scoreboard", on({{"X", 50}, {"Y", 60}, {"Disable", true}})}});
    startInWorld();
    play(
        "set server.silent true\nserver eu.geo.thehive.invalid\nset hud.sidebar true\nset hud.hiveSidebar true\nrun 3");
    EXPECT_EQ(placeOf("scoreboard_sidebar_for_hive"), json({50, 60}));
    EXPECT_EQ(placeOf("sidebar"), json({536, 150}));
    EXPECT_FALSE(drawn().contains("scoreboard_sidebar_title"));
}

TEST_F(ControlOverridesTest, AreDraggedInTheEditorLikeAllOthers) {
    startHud({{"BossBar", on()}, {"PaperDoll", on({{"Move", false}})}});
    openMenu();
    clickOn("HUD Editor");
    EXPECT_TRUE(shows("BossBar"));
    EXPECT_TRUE(shows("PaperDoll"));
    moveTo({240, 10});
    play("mouse down 1\nrun 1");
    moveTo({140, 70});
    run("run 1");
    EXPECT_EQ(placeOf("boss_bar_control"), json({129, 64})) << "while it is held";
    // The screen is another one all at once.
    play("world leave\nworld enter\nrun 2\nmouse up 1\nrun 2");
    EXPECT_EQ(placeOf("paper_doll"), json({16, 16}));
    eject();
    EXPECT_EQ(placeOf("boss_bar_control"), json({229, 4}));
}

} // namespace
} // namespace velmor::test
