#include "tests/client/MenuFixture.h"

namespace velmor::test {
namespace {

/// With the game's window of 640 by 360 UI units and two elements, of which one was never moved.
class HudEditorTest : public MenuTest {
protected:
    void openEditor() {
        writeConfig({{"BPS", {{"enabled", true}, {"keybind", 66}, {"X", 20}, {"Y", 30}, {"Anchor", 0}}},
                     {"DayTime", {{"enabled", true}, {"X", 20}, {"Y", 34}, {"Anchor", 0}}}});
        startInWorld();
        openMenu();
        clickOn("HUD Editor");
        ASSERT_TRUE(shows("Back"));
    }

    /// Of the element, as it is saved.
    nlohmann::json placed(const std::string& element) {
        run("chat .config save");
        const auto saved = config().at(element);
        return {saved.at("Anchor"), saved.at("X"), saved.at("Y")};
    }
    void press(const char* button, Vec2 place) {
        moveTo(place);
        run(std::string("mouse down ") + button);
        run("run 1");
    }
    void dragTo(Vec2 place) {
        moveTo(place);
        run("run 1");
    }
    void letGo() { play("mouse up 1\nrun 1"); }
};

TEST_F(HudEditorTest, AnElementIsDraggedIntoACornerAndStaysThere) {
    openEditor();
    press("1", {25, 33});
    dragTo({125, 83});
    EXPECT_EQ(placed("BPS"), nlohmann::json({0, 120, 80})) << "by where it was taken";
    dragTo({500, 300});
    letGo();
    EXPECT_EQ(placed("BPS"), nlohmann::json({3, 145, 63})) << "from the nearest corner";
    dragTo({100, 100});
    EXPECT_EQ(placed("BPS"), nlohmann::json({3, 145, 63})) << "let go";

    play("set window.size [1000,600]\nrun 2");
    const auto box = boxOf("[BPS: 0.00]");
    ASSERT_TRUE(box);
    EXPECT_EQ(placed("BPS"), nlohmann::json({3, 145, 63})) << "the distance to its corner is kept";
}

TEST_F(HudEditorTest, SnapsToTheMiddleOfTheWindow) {
    openEditor();
    const auto whiteLines = [&] {
        int lines = 0;
        for (const auto& vertex : vertices()) {
            lines += vertex.at(0) == 640 && vertex.at(1) == 179.5 ? 1 : 0;
            lines += vertex.at(1) == 360 && vertex.at(0) == 319.5 ? 1 : 0;
        }
        return lines;
    };
    press("1", {25, 33});
    dragTo({100, 100});
    EXPECT_EQ(whiteLines(), 0);
    dragTo({314, 100});
    EXPECT_GT(whiteLines(), 0);
    const auto centered = boxOf("[BPS: 0.00]");
    ASSERT_TRUE(centered);
    EXPECT_NEAR((centered->x0 + centered->x1) / 2, 320, 3) << "the element, not the place where it is held";
    dragTo({328, 100});
    EXPECT_EQ(whiteLines(), 0) << "past the middle";
    dragTo({320, 180});
    letGo();
    EXPECT_EQ(whiteLines(), 0) << "let go";
    EXPECT_TRUE(shows("Back")) << "elements take the click";
}

TEST_F(HudEditorTest, ADragEndsWithTheButtonWhateverThePage) {
    openEditor();
    press("1", {25, 33});
    dragTo({125, 83});
    play("key 27 tap\nrun 1");
    letGo();
    clickOn("HUD Editor");
    dragTo({300, 300});
    EXPECT_EQ(placed("BPS"), nlohmann::json({0, 120, 80}));
    clickOn("Back");
    run("run 1");
    EXPECT_TRUE(shows("BPS") && !shows("Back"));
}

TEST_F(HudEditorTest, TheRightButtonOpensTheSettingsWithAPreview) {
    openEditor();
    run("query input");
    press("2", {25, 33});
    run("mouse up 2");
    EXPECT_TRUE(shows("BPS module settings")) << "of two elements the first in the modules' order";
    EXPECT_EQ(run("query input").at("events").size(), 1U) << "the game saw the move";
    nlohmann::json preview;
    for (const auto& op : clientOps()) {
        if (op.at("op") == "text" && op.at("text") == "[BPS: 0.00]") {
            preview = op;
        }
    }
    ASSERT_TRUE(preview.contains("matrix"));
    const float x = preview.at("x").get<float>() + preview.at("matrix").at(12).get<float>();
    const float y = preview.at("y").get<float>() + preview.at("matrix").at(13).get<float>();
    EXPECT_GT(x + 6 * 11, 630) << "in the window's lower right corner";
    EXPECT_LE(x + 6 * 11, 638);
    EXPECT_GT(y, 340);
}

TEST_F(HudEditorTest, TheClickThatOpensTheSettingsIsNoneOnThem) {
    openEditor();
    press("1", {25, 33});
    // Where the settings page has the box of the key.
    dragTo({460, 99});
    letGo();
    press("2", {460, 99});
    run("mouse up 2");
    EXPECT_TRUE(shows("BPS module settings"));
    EXPECT_TRUE(shows("B"));
}

} // namespace
} // namespace velmor::test
