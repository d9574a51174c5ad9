#include "tests/client/MenuFixture.h"

#include <random>

namespace velmor::test {
namespace {

/// Whatever a cat on the keyboard and a child at the mouse can do to the menu.
class MenuStormTest : public MenuTest {
protected:
    int below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random_); }

    std::string event() {
        static constexpr const char* window[] = {"[1280,720]", "[854,480]", "[320,240]", "[1920,1080]", "[1,1]"};
        const int kind = below(200);
        if (kind < 90) {
            return "mouse " + std::to_string(below(1300)) + ' ' + std::to_string(below(740));
        }
        if (kind < 150) {
            static constexpr const char* how[] = {"down", "up", "click"};
            return std::string("mouse ") + how[below(3)] + ' ' + (below(8) == 0 ? "2" : below(30) == 0 ? "3" : "1");
        }
        if (kind < 170) {
            return below(2) == 0 ? "wheel up" : "wheel down";
        }
        if (kind < 195) {
            static constexpr int keys[] = {76, 76, 76, 27, 8, 17, 87, 112};
            const int key = below(3) == 0 ? keys[below(8)] : 1 + below(255);
            return "key " + std::to_string(key) + (below(4) == 0 ? " down" : " tap");
        }
        if (kind < 198) {
            return "pad button " + std::to_string(below(14)) + " tap";
        }
        if (kind < 199) {
            return "set gui.scale " + std::to_string(1 + below(3));
        }
        return std::string("set window.size ") + window[below(5)];
    }

    /// The eject key itself may be hit, or be given to another key by a page.
    void comeBackIfGone() {
        run("run 1");
        if (!codeState().at("text").get<bool>()) {
            return;
        }
        std::filesystem::remove_all(root() / "Configs");
        startInWorld();
        switchAllOn();
    }

    /// What a config says after it was loaded and saved again.
    nlohmann::json afterLoading(const std::string& name) {
        play("chat .config load " + name + "\nrun 1\nchat .config save\nrun 1");
        return nlohmann::json::parse(file("Configs/" + name + ".conf"));
    }

private:
    std::mt19937 random_{7};
};

TEST_F(MenuStormTest, NothingBreaksAndNothingStaysHeld) {
    startInWorld();
    switchAllOn();
    constexpr int events = 100'000;
    for (int i = 0; i < events; ++i) {
        run(event());
        if (i % 4 == 0) {
            run("run 1");
        }
        if (i % 500 == 0) {
            comeBackIfGone();
        }
    }
    play("set window.size [1280,720]\nset gui.scale 2\nmouse up 1\nmouse up 2\nmouse up 3\nrun 2");
    comeBackIfGone();

    for (int presses = 0; presses < 3 && menuIsOpen(); ++presses) {
        play("key 27 tap\nrun 2");
    }
    EXPECT_FALSE(menuIsOpen());

    // A value out of its range would change when it is read.
    play("chat .config save\nrun 1");
    int configs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root() / "Configs")) {
        const std::string name = entry.path().stem().string();
        const auto stored = nlohmann::json::parse(readFile(entry.path()));
        EXPECT_EQ(afterLoading(name), stored) << name;
        ++configs;
    }
    EXPECT_GT(configs, 0);

    // Nobody holds anything any more: the mouse alone changes nothing, on no page.
    openMenu();
    for (const char* const tab : {"Modules", "Config Manager", "Client Settings", "HUD Editor"}) {
        clickOn(tab);
        play("mouse 10 10\nrun 1\nchat .config save\nrun 1");
        const std::string before = file("Configs/default.conf");
        for (int x = 20; x < 1280; x += 40) {
            play("mouse " + std::to_string(x) + ' ' + std::to_string(x / 2) + "\nrun 1");
        }
        play("chat .config save\nrun 1");
        EXPECT_EQ(file("Configs/default.conf"), before) << tab;
    }
}

} // namespace
} // namespace velmor::test
