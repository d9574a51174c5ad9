#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class FrameTest : public ClientTest {
protected:
    void startWithFps() {
        writeConfig({{"FPS", {{"enabled", true}, {"keybind", 70}}}});
        startInWorld();
    }

    nlohmann::json fpsText() {
        for (const auto& op : clientOps()) {
            if (op.at("op") == "text" && op.at("text").get<std::string>().starts_with("[FPS: ")) {
                return op;
            }
        }
        return {};
    }
};

TEST_F(FrameTest, TheElementCountsTheFramesOfTheLastSecond) {
    startWithFps();
    EXPECT_EQ(fpsText().at("text"), "[FPS: 0]");
    run("run 130");
    EXPECT_EQ(fpsText().at("text"), "[FPS: 60]");
    run("run 80 50");
    EXPECT_EQ(fpsText().at("text"), "[FPS: 20]");
    play("world leave\nrun 130");
    run("world enter");
    run("run 1");
    EXPECT_EQ(fpsText().at("text"), "[FPS: 60]") << "the menus count too";
}

TEST_F(FrameTest, WhatIsShownDependsOnTheScreen) {
    startWithFps();
    EXPECT_EQ(run("query frame").at("ops").back().at("by"), "client") << "over what the game drew";
    EXPECT_NE(clientOps().at(0).at("material"), "") << "the background's, found by its name and hash";
    play("screen inventory_screen\nrun 1");
    EXPECT_THAT(clientTexts(), IsEmpty()) << "a screen lies over the world";
    play("screen close\nrun 1");
    EXPECT_THAT(clientTexts(), Contains(StartsWith("[FPS")));
    play("key 112 tap\nrun 1");
    EXPECT_THAT(clientOps(), IsEmpty()) << "the UI is hidden";
    play("key 112 tap\nrun 1");
    EXPECT_THAT(clientTexts(), Contains(StartsWith("[FPS")));
    play("world leave\nrun 1");
    EXPECT_THAT(clientTexts(), ElementsAre(StartsWith("Velmor is on."))) << "the start screen has the watermark alone";
}

TEST_F(FrameTest, TheWatermarkNamesTheKeysThatAreSet) {
    loadClient();
    EXPECT_THAT(shown(), testing::AllOf(HasSubstr("Press L in a world"), HasSubstr("press END to")));
    eject();
    writeConfig({{"ClickGui", {{"keybind", 112}, {"Eject", 113}}}});
    loadClient();
    EXPECT_THAT(shown(), testing::AllOf(HasSubstr("Press F1 in a world"), HasSubstr("press F2 to")));
    run("key 113 tap"); // the fixture knows the usual one alone
    EXPECT_FALSE(run("client wait").at("loaded").get<bool>());
}

TEST_F(FrameTest, F3PutsTheOverlayInThePlaceOfTheElements) {
    startWithFps();
    EXPECT_THAT(shown(), HasSubstr("[FPS: "));
    play("key 114 tap\nset level.name \"Home\"\nset level.players [\"Alex\",\"Kim\",\"Sam\"]\n"
         "give 0 iron_sword damage=50 maximumDamage=250\nset player.rotation [12.5,135]");
    EXPECT_THAT(shown(), testing::AllOf(HasSubstr("1.21.44"), HasSubstr("World: Home\n"), HasSubstr("Players: 3\n"),
                                        HasSubstr("Yaw: 135.0, pitch: 12.5\nFacing: North (negative Z)\n"),
                                        HasSubstr("Durability: 200 of 250\n"), Not(HasSubstr("[FPS: "))));
    run("screen inventory_screen");
    EXPECT_EQ(shown(), "") << "a screen lies over the world";
    run("key 114 tap");
    run("screen close");
    EXPECT_THAT(shown(), HasSubstr("1.21.44")) << "on a screen the key is the screen's";
    run("key 114 tap");
    EXPECT_THAT(shown(), HasSubstr("[FPS: "));
}

TEST_F(FrameTest, HiddenUiCanBeIgnored) {
    writeConfig({{"FPS", {{"enabled", true}}}, {"ClickGui", {{"Ignore F1", true}}}});
    startInWorld();
    play("key 112 tap\nrun 1");
    EXPECT_THAT(clientTexts(), Contains(StartsWith("[FPS")));
}

TEST_F(FrameTest, OpeningTheInventoryPutsTheCursorRight) {
    startWithFps();
    play("mouse 100 200\nrun 2\nquery input\nscreen inventory_screen\nrun 2");
    const auto events = run("query input").at("events");
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].at("kind"), "move");
    EXPECT_EQ(events[1].at("kind"), "move");
    run("run 5");
    EXPECT_THAT(run("query input").at("events"), IsEmpty()) << "once for each opening";
}

} // namespace
} // namespace velmor::test
