#include "core/ClientPaths.h"
#include "tests/ui/UiFixture.h"
#include "ui/Images.h"
#include "ui/ItemIcons.h"
#include "ui/Pointer.h"
#include "ui/Projection.h"
#include "ui/ResourceHash.h"

#include <cstdlib>
#include <limits>

namespace velmor {
namespace {

class RenderFrameTest : public UiFixture {};

TEST_F(RenderFrameTest, MaterialsAreLookedForUntilTheyAreThere) {
    renderFrame = {};
    game.materials.asked.clear();
    game.materials.empty = true;
    game.beginPass();
    EXPECT_EQ(renderFrame.materialFill, nullptr);
    EXPECT_EQ(game.materials.asked.size(), 7U);
    game.materials.empty = false;
    game.beginPass();
    EXPECT_EQ(game.materials.asked.size(), 14U) << "a later pass tries again";
    game.beginPass();
    EXPECT_EQ(game.materials.asked.size(), 14U) << "and then never again";
    for (const auto& [hash, name] : game.materials.asked) {
        EXPECT_EQ(hash, resourceHash(name));
    }
}

TEST_F(RenderFrameTest, NamesAreHashedWithTheSignOfTheirBytes) {
    EXPECT_EQ(resourceHash(""), 0xCBF29CE484222325U);
    EXPECT_EQ(resourceHash("a"), 0xAF63BD4C8601B7BEU) << "the multiplication comes first";
    EXPECT_EQ(resourceHash("\xC3"), ~(0xAF63BD4C8601B7DFU ^ 0x3CU)) << "a byte of 0xC3 is -61";
}

TEST_F(RenderFrameTest, TheFrameLiesBetweenTwoTicks) {
    struct Case {
        const char* name;
        std::int64_t nowMillis;
        float ticksPerSecond;
        float alpha;
    };
    for (const auto& [name, now, ticks, alpha] : {
             Case{"at the tick", 0, 20, 0},
             Case{"half a second on", 10'000, 20, 0.5F},
             Case{"long after it", 60'000, 20, 1},
             Case{"before it, by a clock that was set back", -5'000, 20, 0},
             Case{"a slow game counts as one tick a second", 500, 0.2F, 0.5F},
             Case{"as does one that can't count", 500, std::numeric_limits<float>::quiet_NaN(), 0.5F},
         }) {
        setSteadyMillis(now);
        game.timer.ticksPerSecond = ticks;
        game.beginPass();
        EXPECT_NEAR(getFrameAlpha(), alpha, 1e-6F) << name;
    }
    game.game.timers = nullptr;
    setSteadyMillis(10'000);
    beginWorldFrame(&game.screen);
    EXPECT_NEAR(getFrameAlpha(), 0.5F, 1e-6F) << "20 without a timer";
}

TEST_F(RenderFrameTest, TheCameraStaysWhereItWasWithoutALevel) {
    game.levelRender.cameraPosition = {1, 2, 3};
    game.beginPass();
    game.game.levelRender = nullptr;
    game.beginPass();
    EXPECT_EQ(renderFrame.cameraPos, (Vec3{1, 2, 3}));
}

TEST_F(RenderFrameTest, PointsOfTheWorldFindTheirPlaceOnTheScreen) {
    // The matrix looks along negative z; the other one makes the picture twice as wide and three times as high.
    game.levelRender.cameraPosition = {100, 64, -20};
    game.levelRender.viewMatrix.m[0] = 2;
    game.levelRender.viewMatrix.m[5] = 3;
    game.beginPass();
    struct Case {
        const char* name;
        Vec3 point;
        Vec2 seen;
    };
    for (const auto& [name, point, seen] : {
             Case{"straight ahead", {100, 64, -30}, {320, 180}},
             Case{"to the right", {101, 64, -30}, {320 + 64, 180}},
             Case{"above", {100, 65, -30}, {320, 180 - 54}},
             Case{"twice as far", {101, 64, -40}, {320 + 32, 180}},
             Case{"behind", {100, 64, -10}, {-1, -1}},
             Case{"in the camera", {100, 64, -20}, {-1, -1}},
             Case{"nowhere", {100, 64, std::numeric_limits<float>::quiet_NaN()}, {-1, -1}},
         }) {
        EXPECT_TRUE(near({worldToScreen(point)}, {seen})) << name;
    }
}

TEST_F(RenderFrameTest, APictureIsAskedForAndDrawnAtOnce) {
    drawImage("a", {1, 2}, {3, 4}, {0, 0.5F}, {1, 0.25F}, true, {1, 0, 0, 1}, 0.75F);
    drawImage("", {}, {}, {}, {}, false, {}, 1);
    const DrawnImage& file = game.context.images.at(0);
    EXPECT_EQ(file.key.path, "a");
    EXPECT_EQ(file.key.fileSystem, 2);
    EXPECT_EQ(file.key.pathHash, 0xAF63BD4C8601B7BEU);
    EXPECT_EQ(file.key.combinedHash, ((2 ^ 0xCBF29CE484222325U) * 0x100000001B3U) ^ 0xAF63BD4C8601B7BEU);
    EXPECT_TRUE(
        near({file.position, file.size, file.uvPosition, file.uvSize}, {{1, 2}, {3, 4}, {0, 0.5F}, {1, 0.25F}}));
    EXPECT_EQ(file.tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(file.alpha, 0.75F);
    EXPECT_EQ(file.flushedBy, "ui_flush");
    EXPECT_EQ(game.context.images.at(1).key.combinedHash, 0xCBF29CE484222325U * 0x100000001B3U);

    renderFrame = {};
    drawImage("before the first frame", {}, {}, {}, {}, true, {}, 1);
    setShaderColor(1, 0, 0, 1);
    EXPECT_EQ(game.context.images.size(), 2U);
}

TEST_F(RenderFrameTest, NamesOfPicturesDoNotLeaveTheirFolder) {
    ::setenv("LOCALAPPDATA", "/tmp/velmor-images/Local", 1);
    const std::string folder = ClientPaths::images().string();
    struct Case {
        std::string name;
        std::string file;
    };
    for (const auto& [name, file] :
         {Case{"logo.png", "logo.png"}, Case{"Crosshair/a.png", "Crosshair/a.png"}, Case{"Crosshair/../b.png", "b.png"},
          Case{"../../x.png", "x.png"}, Case{"/etc/passwd", "passwd"}}) {
        EXPECT_EQ(clientImagePath(name), (std::filesystem::path(folder) / file).string()) << name;
    }
}

TEST_F(RenderFrameTest, AnItemIsDrawnByTheGame) {
    ItemStack sword;
    sword.name = "diamond_sword";
    drawItem(sword, {10, 20}, 0.25F, 1.5F, true);
    const DrawnItem& drawn = game.items.items.at(0);
    EXPECT_EQ(drawn.name, "diamond_sword");
    EXPECT_EQ((Vec2{drawn.alpha, drawn.scale}), (Vec2{0.25F, 1.5F}));
    EXPECT_TRUE(drawn.enchant && drawn.context.screenContext == &game.screen && drawn.context.fonts == &game.fonts);
    game.game.itemRenderer = nullptr;
    drawItem(sword, {}, 1, 1, false);
}

TEST_F(RenderFrameTest, ClicksAreLatchedInAWorldUntilSomebodyClearsThem) {
    notePointerButton(1, true);
    EXPECT_FALSE(pointer.leftClick) << "no player";
    EXPECT_TRUE(pointer.leftHeld);
    game.enterWorld();
    notePointerButton(1, true);
    notePointerButton(1, false);
    notePointerButton(3, true);
    EXPECT_TRUE(pointer.leftClick);
    EXPECT_FALSE(pointer.leftHeld);
    EXPECT_FALSE(pointer.rightClick);
    clearClicks();
    EXPECT_FALSE(pointer.leftClick);
    game.game.cursorPosition = {640, 90};
    EXPECT_EQ(pointerPosition(), (Vec2{320, 45}));
    game.gui.windowSize = {};
    EXPECT_EQ(pointerPosition(), Vec2{}) << "a window that is minimised";
}

} // namespace
} // namespace velmor
