#include "tests/client/ClientFixture.h"

namespace velmor::test {
namespace {

using nlohmann::json;

/// Modules that change how things look which are held or lie about.
class ItemModulesTest : public ClientTest {
protected:
    json handMatrix() { return nextView().at("handMatrix"); }
    json itemMatrix() { return nextView().at("actors").at(0).at("matrix"); }
    /// How far up the item's own upward axis points.
    static float upOf(const json& matrix) { return matrix.at(5); }
    static float heightOf(const json& matrix) { return matrix.at(13); }
};

TEST_F(ItemModulesTest, TheGlintHasItsColourWhileTheModuleIsOn) {
    const json red = {{"red", 1.0}, {"green", 0.0}, {"blue", 0.0}, {"alpha", 1.0}};
    start({{"GlintColor", {{"keybind", 71}, {"Rainbow", false}, {"Color", red}}}});
    const json before = view().at("glintColor");
    play("key 71 tap\nrun 1");
    EXPECT_EQ(view().at("glintColor"), (json{1.0, 0.0, 0.0, 1.0}));
    play("key 71 tap\nrun 1");
    EXPECT_EQ(view().at("glintColor"), before);
    play("key 71 tap\nrun 1");
    eject();
    EXPECT_EQ(view().at("glintColor"), before);
}

TEST_F(ItemModulesTest, AViewModelMovesScalesAndTurnsInThatOrder) {
    start({{"ViewModel",
            {{"keybind", 86},
             {"Swap hands", true},
             {"TranslateX", 0.5},
             {"TranslateY", 1.0},
             {"ScaleX", 2.0},
             {"Rotate", true},
             {"AxisZ", 90.0}}}});
    play("give 0 diamond_sword\nrun 1");
    const json before = handMatrix();
    play("key 86 tap\nrun 1");
    const json after = handMatrix();
    const float wanted[16]{0, 1, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, -0.5F, 1, 0, 1};
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_NEAR(after.at(i).get<float>(), wanted[i], 1e-5) << i;
    }
    play("chat .config save\nkey 86 tap\nrun 1");
    EXPECT_EQ(handMatrix(), before);
    json stored = config();
    EXPECT_EQ(stored.at("ViewModel").at("TranslateY"), 1.0);
    stored["ViewModel"]["Reset"] = true;
    stored["ViewModel"]["enabled"] = true;
    writeConfig(stored);
    play("chat .config load default\nrun 4\nchat .config save");
    EXPECT_EQ(config().at("ViewModel").at("ScaleX"), 1.0);
    EXPECT_EQ(config().at("ViewModel").at("Reset"), false);
}

TEST_F(ItemModulesTest, ASwordIsSwungAndHeldAsTheModuleSays) {
    start({{"Swing", {{"keybind", 83}}}});
    const auto swung = [this] {
        play("mouse 2 2\nrun 12\nmouse click 1\nrun 6");
        return view().at("handMatrix");
    };
    play("aim none\ngive 0 diamond_sword\nrun 4");
    const json rest = handMatrix();
    const json ordinary = swung();
    EXPECT_NE(ordinary, rest);
    play("run 12\nkey 83 tap\nrun 4");
    EXPECT_TRUE(isChanged("swingThrustCode"));
    EXPECT_FALSE(isChanged("swingTurnCode"));
    const json flux = swung();
    EXPECT_NE(flux, ordinary);
    EXPECT_EQ(flux.at(12), 0.0) << "it turns where it is";
    play("run 20\nmouse down 2\nrun 4");
    const json blocking = handMatrix();
    EXPECT_FLOAT_EQ(blocking.at(12).get<float>(), -0.5F);
    EXPECT_FLOAT_EQ(blocking.at(13).get<float>(), 0.2F);
    play("give 0 stick\nrun 4");
    EXPECT_EQ(handMatrix(), rest) << "nobody blocks with a stick";
    play("mouse up 2\nchat .config save");
    json stored = config();
    stored["Swing"]["Mode"] = 1;
    writeConfig(stored);
    play("chat .config load default\nrun 4");
    EXPECT_TRUE(isChanged("swingTurnCode"));
    play("give 0 diamond_sword\nmouse down 2\nrun 4");
    EXPECT_TRUE(isChanged("swingThrustCode")) << "a sword that blocks isn't thrust";
    play("mouse up 2\nrun 4");
    EXPECT_FALSE(isChanged("swingThrustCode"));
    play("mouse down 2\nrun 4");
    eject();
    EXPECT_EQ(codeState().at("text"), true);
}

TEST_F(ItemModulesTest, DroppedThingsTumbleAndComeToRest) {
    start({{"ItemPhysics", {{"keybind", 73}}}});
    run("run 60");
    play("spawn item 2 70 6 item=\"diamond_sword\" onGround=false\nrun 1");
    const json own = itemMatrix();
    EXPECT_GT(upOf(own), 0.9) << "the game's own stands and turns";
    play("key 73 tap\nrun 1");
    for (const char* const role :
         {"droppedItemBobCode", "droppedItemPlaceCode", "droppedItemRotateCode", "droppedItemTiltCode"}) {
        EXPECT_TRUE(isChanged(role)) << role;
    }
    const float first = heightOf(itemMatrix());
    const json before = itemMatrix();
    run("run 10");
    EXPECT_NE(itemMatrix().at(5), before.at(5)) << "it tumbles";
    play("set actors.2.onGround true\nrun 240");
    const json lies = itemMatrix();
    EXPECT_NEAR(upOf(lies), 0, 1e-4) << "flat on the ground";
    EXPECT_NEAR(heightOf(lies), first - 0.5, 0.05) << "half a block lower";
    run("run 30");
    EXPECT_EQ(itemMatrix(), lies);
    play("key 73 tap\nrun 1");
    EXPECT_GT(upOf(itemMatrix()), 0.9);
    EXPECT_EQ(codeState().at("text"), false) << "of the hooks";
    for (const char* const role :
         {"droppedItemBobCode", "droppedItemPlaceCode", "droppedItemRotateCode", "droppedItemTiltCode"}) {
        EXPECT_FALSE(isChanged(role)) << role;
    }
}

TEST_F(ItemModulesTest, ABlockLandsUprightAtOnceIfItIsNotToBeSmooth) {
    start({{"ItemPhysics", on({{"Smooth rotations", false}})}});
    play("spawn item 2 70 6 item=\"stone\" onGround=true\nspawn item 3 70 6 item=\"apple\" onGround=true");
    const json actors = nextView().at("actors");
    EXPECT_NEAR(upOf(actors.at(0).at("matrix")), 1, 1e-5) << "in the first second too";
    EXPECT_NEAR(upOf(actors.at(1).at("matrix")), 0, 1e-5);
    for (const json& number : actors.at(0).at("matrix")) {
        EXPECT_TRUE(number.is_number());
    }
    // Worlds and the client come and go while things lie about.
    play("dimension 1\nrun 1\nworld leave\nrun 1\nworld enter\nspawn item 2 70 6 item=\"stone\"\nrun 90");
    EXPECT_EQ(view().at("actors").size(), 1U);
    eject();
    run("run 2");
    EXPECT_EQ(codeState().at("text"), true);
}

} // namespace
} // namespace velmor::test
