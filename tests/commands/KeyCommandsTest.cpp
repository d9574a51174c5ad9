#include "core/host/InputEvents.h"
#include "modules/CommandPrefix.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/input/TextHotkey.h"
#include "tests/commands/CommandsFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velmor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class KeyCommandsTest : public CommandsFixture {
protected:
    Zoom& zoom = *moduleManager().getModule<Zoom>();
    TextHotkey& hotkey = *moduleManager().getModule<TextHotkey>();

    static void press(std::int32_t key) {
        bool cancel = false;
        moduleManager().fireKey(key, true, &cancel);
        moduleManager().fireKey(key, false, &cancel);
        EXPECT_FALSE(cancel);
    }
};

TEST_F(KeyCommandsTest, AModuleIsBoundToWhatTheWordNames) {
    const struct {
        const char* word;
        std::int32_t code; ///< What the module is bound to afterwards; it is bound to 1 before.
        const char* answer;
    } rows[] = {
        {"c", 67, "§aThe keybind of Zoom is now 'C'"},
        {"?", 63, "§aThe keybind of Zoom is now '?'"},
        {"/", 1, "§cInvalid Key! Outside of ASCII range: /"},
        {"[", 1, "§cInvalid Key! Outside of ASCII range: ["},
        {"\xE4", 1, "§cInvalid Key! Outside of ASCII range: ä"}, // a byte that is no character by itself
        {"ä", 1, "§cInvalid key!"},
        {"NUMPAD0", 96, "§aThe keybind of Zoom is now 'numpad0'"},
        {"", 1, "§cInvalid key!"},
        {"m1", -99, "§aThe keybind of Zoom is now 'Mouse button 1'"},
        {"m0", 1, "§cInvalid key!"},
        {"None", 0, "§aSuccessfully unbound Zoom!"},
    };
    for (const auto& row : rows) {
        zoom.setKey(1);
        EXPECT_THAT(run(std::string(".bind zOOM ") + row.word), ElementsAre(row.answer)) << row.word;
        EXPECT_EQ(zoom.getKey(), row.code) << row.word;
    }
}

TEST_F(KeyCommandsTest, ABindingIsShownAsACharacter) {
    EXPECT_THAT(run(".b autosprint"), ElementsAre(std::string("§cAutoSprint is currently bound to \0", 37)));
    zoom.setKey(0xA0); // no character by itself
    EXPECT_THAT(run(".b zoom"), ElementsAre("§cZoom is currently bound to \u00A0"));
    for (const char* line : {".bind", ".bind ", ".bind  c"}) {
        EXPECT_THAT(run(line), ElementsAre("§c§lUsage: §r.bind <module> <key>")) << line;
    }
    EXPECT_THAT(run(".bind Nobody c"), ElementsAre("§cCould not find module with name: Nobody"));
}

TEST_F(KeyCommandsTest, UnbindingAllNeedsAWordMore) {
    AutoSprint& sprint = *moduleManager().getModule<AutoSprint>();
    zoom.setKey(67);
    sprint.setKey(68);
    EXPECT_THAT(run(".unbind zoom"), ElementsAre("§aSuccessfully unbound Zoom!"));
    EXPECT_THAT(run(".unbind zo"), ElementsAre("§cCould not find module with name: zo"));
    EXPECT_THAT(run(".unbind "), ElementsAre("§c§lUsage: §r.unbind <module|all>"));
    EXPECT_THAT(run(".unbind all please"), ElementsAre("§cAre you sure? This will unbind §lALL§r§c modules!",
                                                       "§cUse §f.unbind all force§c to unbind all modules"));
    EXPECT_EQ(zoom.getKey(), 0);
    EXPECT_EQ(sprint.getKey(), 68);
    EXPECT_THAT(run(".unbind all force"), ElementsAre("§eUnbound all modules!"));
    EXPECT_EQ(sprint.getKey(), 0);
}

TEST_F(KeyCommandsTest, TextHotkeysSendWhatTheyWereGiven) {
    EXPECT_THAT(run(".thk list"), ElementsAre("§cYou don't have any text hotkeys!"));
    EXPECT_THAT(run(".thk set K hello  there"), ElementsAre("§aSet \"hello  there\" to 'k'"));
    EXPECT_THAT(run(".thk set F6 .coords"), ElementsAre("§aSet \".coords\" to 'f6'"));
    EXPECT_THAT(run(".thk set m3 /hub"), ElementsAre("§aSet \"/hub\" to 'Mouse button 3'"));
    EXPECT_THAT(run(".thk set none x"), ElementsAre("§cInvalid key!"));
    restart();
    EXPECT_THAT(run(".thk list"), ElementsAre("§6Text hotkeys + messages:", "§6Mouse Middle: /hub", "§6K: hello  there",
                                              "§6F6: .coords"));

    press('K');
    EXPECT_THAT(takeSent(), IsEmpty()) << "the module is off";
    hotkey.setEnabled(true);
    press('K');
    EXPECT_THAT(takeSent(), IsEmpty()) << "a screen is open";
    game.main.mouseGrabbed = true;
    commandPrefix = '/'; // neither of the two characters below stands for the prefix
    press('K');
    press('J');
    press(117);
    moduleManager().fireMouse(mouseButton::middle, true);
    moduleManager().fireMouse(mouseButton::middle, false);
    moduleManager().fireMouse(mouseButton::wheel, true);
    EXPECT_THAT(takeSent(), ElementsAre("chat Steve: hello  there", "command /hub by 0"));
    EXPECT_THAT(takeChat(), ElementsAre("§aX: 0.00 Y: -1.62 Z: 0.00"));
    game.game.player = nullptr;
    press('K');
    EXPECT_THAT(takeSent(), IsEmpty()) << "nobody is there to say it";
}

TEST_F(KeyCommandsTest, TextHotkeysGoAgain) {
    hotkey.setEnabled(true);
    game.main.mouseGrabbed = true;
    run(".thk set a one");
    run(".thk set b .thk clear"); // changes the list in the middle of its own turn
    run(".thk set m1 three");
    EXPECT_THAT(run(".thk remove A"), ElementsAre("§aRemoved 'a'"));
    EXPECT_THAT(run(".thk remove m1"), ElementsAre("§aRemoved \"Mouse button 1\""));
    EXPECT_THAT(run(".thk remove unknown"), ElementsAre("§cInvalid key!"));
    EXPECT_EQ(hotkey.hotkeys().size(), 1U);
    press('B');
    EXPECT_THAT(takeChat(), ElementsAre("§aCleared all text hotkeys"));
    EXPECT_THAT(hotkey.hotkeys(), IsEmpty());
    for (const char* line : {".thk", ".thk set k", ".thk remove", ".thk tidy k x"}) {
        EXPECT_THAT(run(line), ElementsAre("§c§lUsage: §r.texthotkey <set|remove|list|clear> [key] [message]")) << line;
    }
}

TEST_F(KeyCommandsTest, StoredHotkeysThatMakeNoSenseAreNoHotkeys) {
    for (const char* keys : {R"({"abc":"x"})", R"({"99999999999":"x"})", R"({"75":7})", "[1]", "7"}) {
        hotkey.setHotkey('K', "old");
        nlohmann::json config;
        config["TextHotkey"]["keys"] = nlohmann::json::parse(keys);
        EXPECT_THROW(hotkey.load(config), std::exception) << keys;
        EXPECT_THAT(hotkey.hotkeys(), IsEmpty()) << keys;
    }
}

} // namespace
} // namespace velmor::test
