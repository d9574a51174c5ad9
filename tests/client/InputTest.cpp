#include "core/host/InputEvents.h"
#include "sandbox/entries/Entries.h"
#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>
#include <limits>

namespace velmor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public ClientTest {
protected:
    bool isShown(const std::string& label) { return shown().find(label) != std::string::npos; }

    /// What reached the game since the last call, as "kind number down" or "kind number up".
    std::vector<std::string> takeSeen() {
        std::vector<std::string> seen;
        const auto answer = run("query input");
        for (const auto& event : answer.at("events")) {
            const auto& number = event.at(event.at("kind") == "key" ? "code" : "button");
            seen.push_back(event.at("kind").get<std::string>() + ' ' + number.dump() +
                           (event.at("down") == true ? " down" : " up"));
        }
        return seen;
    }

    nlohmann::json view(const char* value) {
        run("run 1");
        return run("query view").at(value);
    }
    bool menuIsOpen() { return view("mouseGrabbed") == false && view("cursorIsHidden") == true; }
    bool isLoaded() { return codeState().at("text") == false; }

    void openMenu() {
        run("key 76 tap");
        ASSERT_TRUE(menuIsOpen());
        takeSeen();
    }
};

TEST_F(InputTest, EveryKindOfInputSwitchesItsModuleAlone) {
    const struct {
        const char* module;
        std::int32_t code;
        const char* label;
        const char* press;
        const char* more; ///< Of the same press.
        const char* release;
    } rows[] = {
        {"FPS", 70, "FPS: ", "key 70 down", "run 1", "key 70 up"},
        {"BPS", -97, "BPS: ", "mouse down 3", "mouse 9 9", "mouse up 3"},
        {"CPS", -95, "CPS: ", "mouse down 6", "wheel up", "mouse up 6"},
        {"ComboCounter", -50, "Combo: ", "pad button 0 down", "pad trigger 0 0", "pad button 0 up"},
        {"DayTime", -49, "[Time: ", "pad button 1 down", "run 1", "pad button 1 up"},
        {"Coordinates", -52, "XYZ: ", "pad trigger 0 0.06", "pad trigger 0 0.7", "pad trigger 0 0"},
        {"ReachDisplay", -51, "Reach: ", "pad trigger 1 0.5", "pad trigger 1 1", "pad trigger 1 0.05"},
    };
    nlohmann::json modules;
    for (const auto& row : rows) {
        modules[row.module] = {{"enabled", false}, {"keybind", row.code}};
    }
    writeConfig(modules);
    startInWorld();
    const auto modulesOn = [&] {
        std::string modulesShown;
        for (const auto& row : rows) {
            modulesShown += isShown(row.label) ? std::string(row.module) + ' ' : "";
        }
        return modulesShown;
    };
    EXPECT_EQ(modulesOn(), "");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.module);
        const std::string alone = std::string(row.module) + ' ';
        run(row.press);
        EXPECT_EQ(modulesOn(), alone);
        play(std::string(row.more) + '\n' + row.release);
        EXPECT_EQ(modulesOn(), alone) << "a press is one press, however long";
        play(std::string(row.press) + '\n' + row.release);
        EXPECT_EQ(modulesOn(), "");
    }
    EXPECT_THAT(takeSeen(), testing::SizeIs(testing::Ge(32U))) << "the game sees all of it";
}

TEST_F(InputTest, NumbersOfNoInputAreTheGamesAlone) {
    // Each is bound to what such a number would come to.
    writeConfig({{"FPS", {{"enabled", true}, {"keybind", -49}}},
                 {"CPS", {{"enabled", true}, {"keybind", 0}}},
                 {"BPS", {{"enabled", true}, {"keybind", -51}}},
                 {"ClickGui", {{"Eject", -43}}}});
    startInWorld();
    takeSeen();
    const std::int32_t keys[] = {-49, -51, -1, 0, 256, 400, std::numeric_limits<std::int32_t>::min()};
    for (const std::int32_t key : keys) {
        game_keyEvent(key, true);
    }
    const std::int8_t buttons[] = {-128, -1, 7, 52, 50, 101, 127};
    for (const std::int8_t button : buttons) {
        game_mouseEvent(nullptr, button, 1, -32768, 32767, 0, 0, false);
    }
    for (const std::int32_t number : {-3, -1, 9, 50, 127, std::numeric_limits<std::int32_t>::max()}) {
        GamepadButtonEvent button{number, 1};
        game_gamepadButtonEvent(nullptr, &button);
        GamepadTriggerEvent trigger{number, 1};
        game_gamepadTriggerEvent(nullptr, &trigger);
    }
    GamepadTriggerEvent trigger{1, std::numeric_limits<float>::quiet_NaN()};
    game_gamepadTriggerEvent(nullptr, &trigger);
    EXPECT_EQ(takeSeen().size(), 7U + 7 + 2 * 6 + 1);
    run("run 3");
    ASSERT_TRUE(isLoaded());
    for (const char* const label : {"FPS: ", "CPS: ", "BPS: "}) {
        EXPECT_TRUE(isShown(label)) << label;
    }
    run("chat .eject");
    EXPECT_FALSE(run("client wait").at("loaded").get<bool>());
}

TEST_F(InputTest, EveryKindOfInputCanTakeTheClientOut) {
    const struct {
        const char* what;
        std::int32_t code;
        const char* stays;
        const char* leaves;
        const char* seen;
    } rows[] = {
        {"a key", 36, "key 35 tap", "key 36 down", "key 36 down"},
        {"a mouse button", -95, "mouse click 3", "mouse down 6", "mouse 6 down"},
        {"a gamepad button", -45, "pad button 4 tap", "pad button 5 down", "button 5 down"},
        {"the right trigger", -51, "pad trigger 1 0.05", "pad trigger 1 0.06", "trigger 1 down"},
        {"the left trigger, however little", -52, "pad trigger 1 1", "pad trigger 0 0", "trigger 0 up"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        writeConfig({{"ClickGui", {{"Eject", row.code}}}});
        startInWorld();
        play(std::string(row.stays) + "\nrun 3");
        EXPECT_TRUE(isLoaded());
        takeSeen();
        run(row.leaves);
        EXPECT_THAT(takeSeen(), ElementsAre(row.seen)) << "the game sees it";
        ASSERT_FALSE(run("client wait").at("loaded").get<bool>());
    }
}

TEST_F(InputTest, TheMenuKeepsTheInputToItself) {
    writeConfig({{"FPS", {{"enabled", true}, {"keybind", 70}}}});
    startInWorld();
    takeSeen();
    run("key 76 tap");
    EXPECT_THAT(takeSeen(), ElementsAre("key 76 down", "key 76 up")) << "the press that opens it";
    ASSERT_TRUE(menuIsOpen());
    EXPECT_FALSE(isShown("FPS: "));

    play("key 70 tap\nmouse click 1\nmouse click 2\nwheel down\npad button 3 down\npad trigger 1 1");
    EXPECT_THAT(takeSeen(), ElementsAre("key 70 up", "button 3 up", "trigger 1 up"));
    const float selected = run("get player.selectedSlot").at("value");
    EXPECT_EQ(selected, 0) << "the wheel";
    run("mouse 300 200");
    EXPECT_THAT(takeSeen(), ElementsAre("move 0 up"));

    GamepadButtonEvent button{3, 1};
    game_gamepadButtonEvent(nullptr, &button);
    GamepadTriggerEvent trigger{0, 0.75F};
    game_gamepadTriggerEvent(nullptr, &trigger);
    EXPECT_EQ(button.state, 1) << "the event is the caller's again";
    EXPECT_EQ(trigger.value, 0.75F);
    takeSeen();

    run("key 76 tap");
    EXPECT_THAT(takeSeen(), ElementsAre("key 76 up"));
    EXPECT_FALSE(menuIsOpen());
    EXPECT_TRUE(isShown("FPS: ")) << "its key did nothing in the menu";

    openMenu();
    run("key 27 tap");
    EXPECT_EQ(view("mouseGrabbed"), true);
    EXPECT_EQ(view("screen"), "hud_screen") << "the game did not see Escape";
    play("wheel down\nkey 27 tap");
    EXPECT_THAT(takeSeen(), ElementsAre("key 27 up", "wheel 4 up", "key 27 down", "key 27 up"));
    EXPECT_EQ(view("screen"), "pause_screen");
    run("key 76 tap");
    EXPECT_EQ(view("mouseGrabbed"), false);
    play("key 70 tap\nscreen close");
    EXPECT_FALSE(menuIsOpen()) << "over a screen its key opens nothing";
    EXPECT_TRUE(isShown("FPS: ")) << "and a module's switches nothing";
}

TEST_F(InputTest, TheMenuKeepsTheMouseFreeAndGivesItBack) {
    startInWorld();
    openMenu();
    play("screen inventory_screen\nscreen close");
    EXPECT_EQ(view("mouseGrabbed"), false) << "the game grabbed it";
    eject();
    EXPECT_EQ(view("mouseGrabbed"), true) << "the client left with its menu open";
    EXPECT_EQ(view("cursorIsHidden"), true) << "as in play";
    loadClient();
    EXPECT_EQ(view("mouseGrabbed"), true) << "the menu is closed at the start";
}

TEST_F(InputTest, MovementAndDamageCloseTheMenuIfTheyAreToldTo) {
    startInWorld();
    openMenu();
    play("key 87 down\nset player.hurtTime 10\nrun 5");
    EXPECT_THAT(takeSeen(), IsEmpty());
    EXPECT_TRUE(menuIsOpen());
    eject();

    writeConfig({{"ClickGui", {{"Disable on move", true}, {"Disable on damage", true}}}});
    startInWorld();
    play("set player.hurtTime 0\nrun 5");
    openMenu();
    run("key 81 down");
    EXPECT_TRUE(menuIsOpen()) << "a key that moves nobody";
    run("key 68 down");
    EXPECT_FALSE(menuIsOpen());
    EXPECT_THAT(takeSeen(), ElementsAre("key 68 down")) << "in the same press";
    run("key 68 up");

    openMenu();
    run("run 5");
    EXPECT_TRUE(menuIsOpen());
    play("set player.hurtTime 10\nrun 5");
    EXPECT_FALSE(menuIsOpen());
}

TEST_F(InputTest, ClicksOfTheLastSecondAreCounted) {
    writeConfig({{"CPS", {{"enabled", true}}}});
    startInWorld();
    const struct {
        const char* what;
        const char* script;
        const char* shown;
    } rows[] = {
        {"the game has attack and use on the triggers",
         "pad trigger 1 0.3\npad trigger 1 1\npad trigger 1 0\npad trigger 1 1\npad trigger 1 0\npad trigger 0 1\n"
         "pad trigger 0 0",
         "[CPS: 2 - 1]"},
        {"buttons that do something else", "pad button 0 tap\npad button 12 tap", "[CPS: 0 - 0]"},
        {"a gamepad in the menu", "key 76 tap\npad trigger 1 1\npad trigger 1 0\nkey 76 tap", "[CPS: 0 - 0]"},
    };
    for (const auto& row : rows) {
        run("run 70");
        EXPECT_TRUE(isShown("[CPS: 0 - 0]")) << row.what << ": a second ago";
        play(row.script);
        EXPECT_TRUE(isShown(row.shown)) << row.what;
    }
}

} // namespace
} // namespace velmor::test
