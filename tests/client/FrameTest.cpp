#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class FrameTest : public ClientTest {
protected:
    void startWithFps(const nlohmann::json& more = nlohmann::json::object()) {
        nlohmann::json fps{{"enabled", true}, {"keybind", 70}};
        fps.update(more);
        writeConfig({{"FPS", fps}});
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

TEST_F(FrameTest, TheElementStandsInItsBackgroundOverWhatTheGameDrew) {
    startWithFps();
    const auto all = run("query frame").at("ops");
    EXPECT_EQ(all.back().at("by"), "client");

    const auto ops = clientOps();
    ASSERT_EQ(ops.size(), 2U);
    const auto& batch = ops[0];
    EXPECT_EQ(batch.at("primitive"), 2);
    // Three bands of two triangles, four corners of nine steps of one triangle.
    EXPECT_EQ(batch.at("vertices").size(), 3U * 6 + 4 * 9 * 3);
    // "[FPS: 0]" is 8 characters of 6 units, and the background adds 4 to both sides' sum.
    for (const auto& vertex : batch.at("vertices")) {
        EXPECT_GE(vertex[0], 2 - 1e-4);
        EXPECT_LE(vertex[0], 2 + 8 * 6 + 4 + 1e-4);
        EXPECT_GE(vertex[1], 65 - 1e-4);
        EXPECT_LE(vertex[1], 65 + 10 + 4 + 1e-4);
    }
    // Inset by the size, and one unit up, as the game's lines want it.
    EXPECT_EQ(ops[1].at("x"), 3.0);
    EXPECT_EQ(ops[1].at("y"), 65.0);
    EXPECT_EQ(ops[1].at("shadow"), true);
    EXPECT_EQ(ops[1].at("font"), 3);
}

TEST_F(FrameTest, ItsKeySwitchesItInPlayAndNowhereElse) {
    startWithFps();
    play("key 70 tap\nrun 1");
    EXPECT_THAT(clientTexts(), IsEmpty());
    play("key 70 tap\nrun 1");
    EXPECT_THAT(clientTexts(), Contains(StartsWith("[FPS")));
    play("screen pause_screen\nkey 70 tap\nscreen close\nrun 1");
    EXPECT_THAT(clientTexts(), Contains(StartsWith("[FPS"))) << "a key on a screen switches nothing";
    EXPECT_THAT(run("query input").at("events").size(), testing::Ge(6U)) << "the game sees every key";
}

TEST_F(FrameTest, WhatIsShownDependsOnTheScreen) {
    startWithFps();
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

TEST_F(FrameTest, HiddenUiCanBeIgnored) {
    writeConfig({{"FPS", {{"enabled", true}}}, {"ClickGui", {{"Ignore F1", true}}}});
    startInWorld();
    play("key 112 tap\nrun 1");
    EXPECT_THAT(clientTexts(), Contains(StartsWith("[FPS")));
}

TEST_F(FrameTest, AnElementKeepsItsCornerAndComesBackIntoTheWindow) {
    startWithFps({{"Anchor", 3}, {"X", 60}, {"Y", 20}});
    EXPECT_EQ(fpsText().at("x"), 640 - 60 + 1);
    play("set window.size [854,480]\nrun 1");
    EXPECT_EQ(fpsText().at("x"), 427 - 60 + 1);
    EXPECT_EQ(fpsText().at("y"), 240 - 20 + 1 - 1);

    eject();
    startWithFps({{"X", 1e9}, {"Y", -1e9}});
    EXPECT_EQ(fpsText().at("x"), 427 - 52 + 1) << "back at the right edge";
    EXPECT_EQ(fpsText().at("y"), 0.0);
    eject();
    EXPECT_NEAR(config().at("FPS").at("X").get<double>(), 427 - 52, 1e-3) << "and that is what is stored";
}

TEST_F(FrameTest, AFreshElementIsPlacedAndThePlaceIsSaved) {
    startWithFps();
    eject();
    EXPECT_EQ(config().at("FPS").at("X"), 2.0);
    EXPECT_EQ(config().at("FPS").at("Y"), 65.0);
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
