#include "tests/client/MenuFixture.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace velmor::test {
namespace {

class MenuWindowTest : public MenuTest {
protected:
    std::string chat() {
        const auto answer = run("query chat");
        return answer.at("lines").dump();
    }
    std::string clipboard() { return run("query clipboard").at("text"); }

    /// Of the menu's texts in the last frame; 1 if they stand unscaled.
    float openScale() {
        for (const auto& op : clientOps()) {
            if (op.at("op") == "text" && op.at("text") == "Modules") {
                return op.contains("matrix") ? op.at("matrix").at(0).get<float>() : 1.0F;
            }
        }
        return 0;
    }
};

TEST_F(MenuWindowTest, OpensWithinASixthOfASecond) {
    startInWorld();
    run("run 70"); // Frames are counted by the second.
    run("key 76 tap");
    std::vector<float> scales;
    for (int frame = 0; frame < 12; ++frame) {
        run("run 1");
        scales.push_back(openScale());
    }
    EXPECT_NEAR(scales.front(), 0.1F, 1e-2);
    EXPECT_NEAR(scales[4], 0.5F, 1e-2);
    EXPECT_EQ(scales.back(), 1.0F);
    EXPECT_TRUE(std::is_sorted(scales.begin(), scales.end()));

    play("key 76 tap\nrun 2\nkey 76 tap\nrun 1");
    EXPECT_LT(openScale(), 0.5F) << "again, each time";
    const auto darkest = [&] { return vertices().front().at(6).get<float>(); };
    const float early = darkest();
    run("run 120");
    EXPECT_LT(early, 0.1F);
    EXPECT_NEAR(darkest(), 0.75F, 1e-3) << "the backdrop has its colour";
}

TEST_F(MenuWindowTest, TheTabsLeadToThePages) {
    startInWorld();
    openMenu();
    clickOn("Client Settings");
    EXPECT_TRUE(shows("ClickGui module settings"));
    clickOn("Config Manager");
    EXPECT_TRUE(shows("default"));
    EXPECT_FALSE(shows("ClickGui module settings"));
    play("key 76 tap\nrun 2");
    EXPECT_FALSE(menuIsOpen());
    openMenu();
    EXPECT_TRUE(shows("default")) << "the page survives";
    clickOn("Modules");
    EXPECT_TRUE(shows("BPS"));
    clickOn("HUD Editor");
    EXPECT_TRUE(shows("Back"));
    EXPECT_FALSE(shows("Modules")) << "the window has gone";
    play("key 27 tap\nrun 1");
    EXPECT_TRUE(shows("BPS")) << "Escape leads back to the modules";
    clickOn("X");
    EXPECT_FALSE(menuIsOpen());
    EXPECT_EQ(run("query view").at("screen"), "hud_screen") << "the game saw no Escape";
}

TEST_F(MenuWindowTest, ClosesWhenTheWorldIsLeft) {
    startInWorld();
    openMenu();
    play("world leave\nrun 2");
    run("query input");
    play("key 70 tap\nwheel up");
    EXPECT_EQ(run("query input").at("events").size(), 3U) << "the start screen has the input";
    play("world enter\nrun 2");
    EXPECT_FALSE(menuIsOpen());
    EXPECT_FALSE(shows("Modules"));
}

TEST_F(MenuWindowTest, LettersGoToTheSearchBoxWhileItIsActive) {
    startInWorld();
    openMenu();
    const auto modules = boxOf("Modules");
    // The header's middle, right of the tabs.
    moveTo({400, 56});
    play("run 1\nmouse click 1\nrun 1");
    play("key 76 tap\nkey 69 tap\nkey 86 tap\nrun 1");
    EXPECT_TRUE(shows("lev_") || shows("lev"));
    EXPECT_TRUE(menuIsOpen()) << "its own key is a letter here";
    EXPECT_FALSE(shows("BPS"));
    EXPECT_TRUE(shows("Level"));
    moveTo({(modules->x0 + modules->x1) / 2, modules->y0 + 100});
    play("run 1\nmouse click 1\nrun 1\nkey 76 tap\nrun 1");
    EXPECT_FALSE(menuIsOpen()) << "a click elsewhere gives the keyboard back";
    openMenu();
    EXPECT_TRUE(shows("BPS")) << "closing by a key forgets the search";
}

TEST_F(MenuWindowTest, CopiesThePathAndExplainsIt) {
    startInWorld();
    openMenu();
    const std::string button = "       Copy Client Path";
    const std::string hint = "Paste this into File Explorer or hit Win+R, paste, and enter";
    EXPECT_FALSE(shows(hint));
    pointAt(button);
    EXPECT_TRUE(shows(hint));
    clickOn(button);
    EXPECT_EQ(std::filesystem::path(clipboard()).lexically_normal(), (root() / "").lexically_normal());
    EXPECT_TRUE(menuIsOpen());
}

TEST_F(MenuWindowTest, AMissingBackgroundIsToldOnceAndAPresentOneIsDrawn) {
    writeConfig({{"ClickGui", {{"Custom background", true}}}});
    startInWorld();
    openMenu();
    EXPECT_THAT(chat(), testing::HasSubstr("Background file not found!"));
    EXPECT_EQ(std::filesystem::path(clipboard()).filename(), "Images");
    const auto lines = run("query chat").at("lines").size();
    play("key 76 tap\nrun 1\nkey 76 tap\nrun 1");
    EXPECT_EQ(run("query chat").at("lines").size(), lines);

    run("key 76 tap");
    std::filesystem::copy_file("assets/logo.png", root() / "Images" / "background.png");
    openMenu();
    const auto ops = clientOps();
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const nlohmann::json& op) {
        return op.at("op") == "image" && op.at("path").get<std::string>().ends_with("background.png") &&
               op.at("alpha") == 0.5 && op.at("w") == 480 && op.at("h") == 270;
    }));
}

TEST_F(MenuWindowTest, WorksOverAHiddenInterface) {
    startInWorld();
    play("set options.444 true\nmouse click 1\nrun 1");
    openMenu();
    EXPECT_TRUE(shows("BPS")) << "the click of the play has opened no settings";
    clickOn("Client Settings");
    EXPECT_TRUE(shows("ClickGui module settings")) << "one click, one tab";
    play("key 76 tap\nrun 1");
    EXPECT_THAT(clientOps(), testing::IsEmpty());
}

} // namespace
} // namespace velmor::test
