#include "ui/menu/ClickGuiInput.h"

#include "modules/InputState.h"
#include "tests/ui/menu/OpenMenu.h"

#include <functional>

namespace velmor {
namespace {

constexpr std::int32_t backspace = 8;
constexpr std::int32_t control = 17;
constexpr std::int32_t menuKey = 'L';

class ClickGuiInputTest : public OpenMenu {
protected:
    ClickGuiInputTest() { press(menuKey); }
    ~ClickGuiInputTest() override { inputState = {}; }

    /// Whether the game is to see it.
    static bool press(std::int32_t key) {
        bool cancel = false;
        clickGuiKey(key, true, &cancel);
        return !cancel;
    }
    static void type(const std::string& keys) {
        for (const char key : keys) {
            press(key);
        }
    }
};

TEST_F(ClickGuiInputTest, TheWaitingSettingTakesTheNextInput) {
    constexpr std::int32_t before = 70;
    const struct {
        const char* what;
        std::function<void()> input;
        std::int32_t bound;
        bool waits;
    } rows[] = {
        {"a key", [] { EXPECT_FALSE(press('B')); }, 'B', false},
        {"the menu's own key", [] { EXPECT_FALSE(press(menuKey)); }, menuKey, false},
        {"Escape", [] { EXPECT_FALSE(press(escapeKey)); }, before, false},
        {"a key let go",
         [] {
             bool cancel{};
             clickGuiKey('B', false, &cancel);
         },
         before, true},
        {"left button", [] { clickGuiMouse(0, true); }, before, true},
        {"right button", [] { clickGuiMouse(1, true); }, 0, false},
        {"middle button", [] { clickGuiMouse(2, true); }, -97, false},
        {"the last button", [] { clickGuiMouse(4, true); }, -95, false},
        {"a button let go", [] { clickGuiMouse(1, false); }, before, true},
        {"gamepad", [] { clickGuiGamepadCapture(13); }, -37, false},
        {"left trigger", [] { clickGuiTriggerCapture(0); }, -52, false},
        {"the wheel", [] { clickGuiScroll(false); }, before, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        menu->ejectKey = before;
        clickGuiInput.waitingKeySetting = menu->getSetting("Eject");
        row.input();
        EXPECT_EQ(menu->ejectKey, row.bound);
        EXPECT_EQ(clickGuiInput.waitingKeySetting != nullptr, row.waits);
        EXPECT_TRUE(menu->isEnabled());
        clickGuiInput.waitingKeySetting = nullptr;
        clickGuiMouse(2, true);
        clickGuiGamepadCapture(1);
        EXPECT_EQ(menu->ejectKey, row.bound) << "nothing waits any more";
    }
}

TEST_F(ClickGuiInputTest, TheSearchBoxTakesLetters) {
    clickGuiInput.searchActive = true;
    clickGuiInput.scroll = 30;
    press('7');
    EXPECT_EQ(clickGuiInput.scroll, 30) << "nothing was typed";
    type("ZOOML");
    EXPECT_EQ(clickGuiInput.searchText, "zooml") << "the menu's key is a letter here";
    EXPECT_EQ(clickGuiInput.scroll, 0);
    press(backspace);
    EXPECT_EQ(clickGuiInput.searchText, "zoom");

    type(std::string(40, 'A'));
    EXPECT_EQ(clickGuiInput.searchText, "zoom" + std::string(30, 'a'));
    press(backspace);
    EXPECT_EQ(clickGuiInput.searchText.size(), 33U);
    inputState.keyDown[control] = true;
    press(backspace);
    EXPECT_EQ(clickGuiInput.searchText, "");
    press(backspace);
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(ClickGuiInputTest, ClosingByAKeyForgetsTheSearch) {
    const struct {
        const char* what;
        std::int32_t key;
        bool isSearching;
        std::string text;
    } rows[] = {{"Escape", escapeKey, true, ""}, {"its key", menuKey, false, ""}, {"no key", 0, true, "x"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        menu->setEnabled(false);
        menu->setEnabled(true);
        EXPECT_TRUE(press(menuKey)) << "the press that opened it";
        clickGuiInput.searchText.clear();
        clickGuiInput.searchActive = true;
        type("X");
        clickGuiInput.searchActive = row.isSearching;
        if (row.key != 0) {
            press(row.key);
        } else {
            menu->setEnabled(false);
        }
        EXPECT_FALSE(menu->isEnabled());
        EXPECT_FALSE(clickGuiInput.searchActive);
        EXPECT_EQ(clickGuiInput.searchText, row.text);
        EXPECT_TRUE(press('A')) << "a closed menu takes nothing";
    }
}

TEST_F(ClickGuiInputTest, NothingIsTakenWhileTheClientStarts) {
    inputReady = false;
    EXPECT_TRUE(press(escapeKey));
    EXPECT_TRUE(menu->isEnabled());
    clickGuiScroll(false);
    clickGuiInput.waitingKeySetting = menu->getSetting("Eject");
    clickGuiMouse(1, true);
    clickGuiGamepadCapture(1);
    clickGuiTriggerCapture(1);
    EXPECT_EQ(menu->ejectKey, 35);
    EXPECT_EQ(clickGuiInput.scrollTicks, 0);
}

} // namespace
} // namespace velmor
