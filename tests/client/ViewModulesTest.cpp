#include "tests/client/ClientFixture.h"

#include <sstream>

namespace velmor::test {
namespace {

using nlohmann::json;
/// Modules that change what the player sees, as the game shows it.
class ViewModulesTest : public ClientTest {
protected:
    float yaw() { return run("get player.rotation").at("value").at(1); }
};

TEST_F(ViewModulesTest, TheWorldLooksAsTheModulesSay) {
    const json orange = {{"red", 1.0}, {"green", 0.5}, {"blue", 0.0}, {"alpha", 1.0}};
    const struct {
        const char* name;
        json modules;
        const char* member;
        json wanted;
    } rows[] = {
        {"a bright night", {{"Fullbright", on({{"Gamma", 12.5}})}}, "gamma", 12.5},
        {"a time that stands", {{"TimeChanger", on({{"Modifier", 0.75}})}}, "timeOfDay", 0.75},
        {"snow", {{"WeatherChanger", on({{"Snow", true}})}}, "precipitation", "snow"},
        {"fog of another colour",
         {{"FogColor", on({{"Rainbow", false}, {"Color", orange}})}},
         "fogColor",
         {1.0, 0.5, 0.0, 1.0}},
        {"stars, whatever the fog's colour", {{"NightMode", on()}, {"FogColor", on()}}, "skyIsDark", true},
        {"a player seen from behind", {{"Freelook", on({{"Hold", false}})}}, "perspective", 1},
        {"a wide view", {{"FOVChanger", on({{"FOV", 140.0}})}}, "fieldOfView", 140.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        start(row.modules);
        EXPECT_EQ(view().at(row.member), row.wanted);
        eject();
        run("run 2");
        EXPECT_EQ(codeState().at("text"), true);
        EXPECT_NE(view().at(row.member), row.wanted) << "the game's own again";
        run("world leave");
    }
}

TEST_F(ViewModulesTest, AZoomComesAndGoesWithItsKey) {
    start({{"Zoom", {{"keybind", 67}, {"Strength", 0.5}, {"Scroll", true}}}});
    run("key 67 down");
    EXPECT_GT(nextView().at("fieldOfView"), 30.0) << "it takes its time";
    run("run 60");
    EXPECT_EQ(view().at("fieldOfView"), 30.0);
    run("get player.selectedSlot");
    run("wheel up");
    run("run 60");
    EXPECT_FLOAT_EQ(view().at("fieldOfView").get<float>(), 27.0F);
    EXPECT_EQ(run("get player.selectedSlot").at("value"), 0) << "the wheel is the zoom's";
    run("chat .config save");
    EXPECT_EQ(config().at("Zoom").at("enabled"), false) << "nobody begins an evening zoomed in";
    run("key 67 up");
    run("run 1");
    const float closing = nextView().at("fieldOfView");
    EXPECT_TRUE(closing > 27 && closing < 60) << closing;
    run("run 60");
    EXPECT_EQ(view().at("fieldOfView"), 60.0);
    run("wheel up");
    EXPECT_EQ(run("get player.selectedSlot").at("value"), 8);
}

TEST_F(ViewModulesTest, FreelookTurnsTheCameraAndNotThePlayer) {
    start({{"Freelook", {{"keybind", 70}}}});
    play("mouse turn 80 0\nrun 1");
    const json before = run("get player.rotation").at("value");
    EXPECT_FLOAT_EQ(before.at(1).get<float>(), 10);
    play("key 70 down\nmouse turn 160 -4000\nrun 1");
    EXPECT_EQ(run("get player.rotation").at("value"), before);
    EXPECT_NEAR(view().at("cameraYaw").get<float>(), 30, 0.1);
    EXPECT_NEAR(view().at("cameraPitch").get<float>(), -90, 0.1) << "not over the top";
    play("key 70 up\nmouse turn 8 0\nrun 1");
    EXPECT_FLOAT_EQ(run("get player.rotation").at("value").at(1).get<float>(), 11);
    EXPECT_NEAR(view().at("cameraYaw").get<float>(), 11, 0.1);
    EXPECT_FALSE(isChanged("playerTurnCode"));
}

TEST_F(ViewModulesTest, ASmoothViewGetsThereLaterAndAllTheSame) {
    start({{"CinematicCamera", on()}});
    play("mouse turn 80 0\nrun 1");
    EXPECT_EQ(yaw(), 0) << "nothing at once";
    run("run 3");
    EXPECT_TRUE(yaw() > 0 && yaw() < 5) << yaw();
    run("run 600");
    EXPECT_NEAR(yaw(), 10, 0.01);
    play("run 1 1000\nmouse turn 80 0\nrun 1 1000\nrun 600");
    EXPECT_NEAR(yaw(), 20, 0.01) << "a long pause does not fling the view";
}

TEST_F(ViewModulesTest, CodeOfTheGameIsAnotherOnlyWhileAModuleIsOn) {
    const struct {
        const char* module;
        const char* role;
    } rows[] = {
        {"FOVChanger", "fovBoundsCode"}, {"Freelook", "playerTurnCode"}, {"LowBob", "viewBobCode"},
        {"NoHurtcam", "hurtCameraCode"}, {"LowFire", "fireOverlayCode"},
    };
    start({{"LowFire", {{"NoFire", true}, {"keybind", 75}}},
           {"FOVChanger", {{"keybind", 75}}},
           {"Freelook", {{"keybind", 75}, {"Hold", false}}},
           {"LowBob", {{"keybind", 75}}},
           {"NoHurtcam", {{"keybind", 75}}}});
    play("set player.onFire true\nrun 1");
    EXPECT_FALSE(view().at("fireOverlay").is_null());
    for (const bool wanted : {true, false, true}) {
        play("key 75 tap\nrun 4");
        for (const auto& row : rows) {
            EXPECT_EQ(isChanged(row.role), wanted) << row.module;
        }
        EXPECT_EQ(view().at("perspective"), wanted ? 1 : 0);
    }
    // Twice within one frame, with the world gone, and by the eject.
    play("key 75 tap\nkey 75 tap\nworld leave\nrun 2");
    eject();
    for (const auto& row : rows) {
        EXPECT_FALSE(isChanged(row.role)) << row.module;
    }
    EXPECT_EQ(codeState().at("text"), true);
    EXPECT_EQ(run("get options.49").at("value"), 60.0);
}

TEST_F(ViewModulesTest, ABurningPlayerWhoWalksIntoAHitKeepsASteadyClearView) {
    start({{"LowBob", on()}, {"NoHurtcam", on()}, {"LowFire", on()}});
    play("set player.onFire true\nset player.headBlock 51\nset player.hurtTime 5\nkey 87 down\nrun 20");
    EXPECT_EQ(view().at("bob"), 0.0);
    EXPECT_EQ(view().at("cameraRoll"), 0.0);
    const float lowered = view().at("fireOverlay").at(13);
    play("set player.hurtTime 5\nchat .config new plain\nrun 4");
    eject();
    play("set player.hurtTime 5\nrun 20");
    // The overlay is as high as the GUI, upwards.
    EXPECT_FLOAT_EQ(lowered - view().at("fireOverlay").at(13).get<float>(), 0.8F * 360);
    EXPECT_NE(view().at("bob"), 0.0);
    EXPECT_EQ(codeState().at("text"), true);
}

TEST_F(ViewModulesTest, TheInterfaceHasTheScaleThatIsWanted) {
    start({{"GuiScaleChanger", {{"keybind", 71}, {"Scale", 3.4}, {"Round", true}}}, {"FPS", on()}});
    const auto rightEdge = [this]() -> json { return run("query controls").at("root").at("size").at(0); };
    const json before = rightEdge();
    play("key 71 tap\nrun 3");
    EXPECT_NEAR(rightEdge().get<float>(), 1280 / 3.0, 0.01);
    play("key 71 tap\nrun 3");
    EXPECT_EQ(rightEdge(), before);
}

TEST_F(ViewModulesTest, ATntTellsWhenItGoesOff) {
    start({{"TNTTimer", {{"keybind", 84}, {"enabled", true}}}});
    play("spawn tnt 0 80 0\nrun 3");
    const auto tag = [this]() -> json { return nextView().at("actors").at(0).at("nameTag"); };
    EXPECT_EQ(tag(), "Time: 5");
    play("run 3");
    EXPECT_EQ(tag(), "Time: 4");
    play("key 84 tap\nrun 4");
    EXPECT_TRUE(tag().is_null());
}

TEST_F(ViewModulesTest, FireIsNotDrawnWhileAnyModuleIsAgainstIt) {
    start({{"LowFire", {{"NoFire", true}, {"keybind", 75}}}, {"NoRender", {{"Fire", true}, {"keybind", 74}}}});
    run("set player.onFire true");
    const auto burns = [this] { return !nextView().at("fireOverlay").is_null(); };
    for (const char* const keys : {"75 74 75 74", "75 74 74 75", "74 75 74 75", "74 75 75 74"}) {
        std::istringstream order(keys);
        for (int on = 0, key = 0; order >> key; ++on) {
            play("key " + std::to_string(key) + " tap\nrun 4");
            EXPECT_EQ(burns(), on == 3) << keys << ", after " << on + 1;
            EXPECT_EQ(isChanged("fireOverlayCode"), on != 3);
        }
    }
}

TEST_F(ViewModulesTest, WhatIsNotWantedIsNotDrawn) {
    json all = {{"keybind", 74}};
    for (const char* const name : {"Block Entities", "Entities", "HUD", "Particles", "Sky", "Weather", "PortalOverlay",
                                   "BlockOverlay", "Fire", "Lightning", "Fog"}) {
        all[name] = true;
    }
    start({{"NoRender", all}});
    play("set player.onFire true\nset player.inPortal true\nset player.headBlock 4\nspawn tnt 4 80 4\nrun 2");
    const auto world = [this] { return run("query frame").at("world").size(); };
    const json before = view();
    const std::size_t opsBefore = world();
    run("set options.321.locked true");
    play("key 74 tap\nrun 3");
    const json without = view();
    EXPECT_LT(world(), opsBefore) << "neither the TNT, nor its smoke, nor the chest";
    EXPECT_TRUE(without.at("actors").empty());
    EXPECT_TRUE(without.at("fireOverlay").is_null() && without.at("blockOverlay").is_null());
    EXPECT_FALSE(without.at("portalOverlay").get<bool>() || without.at("crosshair").get<bool>());
    EXPECT_EQ(without.at("fogEnd"), 1000.0);
    EXPECT_EQ(run("get options.321").at("value"), false) << "an option that is locked is left alone";
    for (const int effect : {15, 30}) {
        run("set player.effects [" + std::to_string(effect) + "]");
        EXPECT_EQ(nextView().at("fogEnd"), before.at("fogEnd")) << "the blind keep their fog";
    }
    run("packet 13 actorType=\"lightning_bolt\"");
    run("packet 13 actorType=\"zombie\"");
    play("set options.318 true\nset player.effects []\nkey 74 tap\nrun 2");
    const json after = view();
    EXPECT_EQ(run("get options.318").at("value"), false);
    EXPECT_EQ(after.at("actors").size(), 2U) << "the TNT and the zombie";
    EXPECT_FALSE(after.at("fireOverlay").is_null() || after.at("blockOverlay").is_null());
    eject();
    EXPECT_EQ(codeState().at("text"), true);
}

TEST_F(ViewModulesTest, WhatWasNeverChangedIsNotPutBack) {
    writeConfig({{"NoRender", on({{"Entities", true}})}});
    run("set options.318 true");
    loadClient();
    eject();
    EXPECT_EQ(run("get options.318").at("value"), true) << "no world was drawn";
}

TEST_F(ViewModulesTest, NameTagsLookAsTheyAreWanted) {
    const json green = {{"red", 0.0}, {"green", 1.0}, {"blue", 0.0}, {"alpha", 0.1}};
    start({{"Nametag",
            {{"keybind", 78},
             {"Custom text color", true},
             {"Text color", green},
             {"Custom background color", true},
             {"Background color", green},
             {"Adjust Y offset", true},
             {"Y offset", 0.5}}}});
    play("set options.3 1\nspawn pig 2 75 5 nameTag=\"Piggy\"\nrun 2");
    const json before = view().at("actors");
    ASSERT_EQ(before.size(), 2U);
    EXPECT_TRUE(before.at(1).at("nameTag").is_null()) << "the game keeps one's own to itself";
    play("key 78 tap\nrun 4");
    const json actors = view().at("actors");
    EXPECT_EQ(actors.at(1).at("nameTag"), "Player");
    EXPECT_EQ(actors.at(0).at("nameTagColor"), (json{0.0, 1.0, 0.0, 1.0})) << "the alpha stays";
    EXPECT_EQ(actors.at(0).at("nameTagBackground"), (json{0.0, 1.0, 0.0, 0.25}));
    EXPECT_FLOAT_EQ(actors.at(0).at("nameTagHeight").get<float>(), 2.6F);
    play("chat .config save\nkey 78 tap\nrun 4");
    EXPECT_EQ(view().at("actors").at(1), before.at(1));
    writeConfig({{"Nametag", on({{"No background", true}, {"Third person", false}})}});
    play("chat .config load default\nrun 4");
    EXPECT_TRUE(view().at("actors").at(0).at("nameTagBackground").is_null());
    EXPECT_TRUE(view().at("actors").at(1).at("nameTag").is_null());
    eject();
    EXPECT_EQ(codeState().at("text"), true);
}

TEST_F(ViewModulesTest, WorldsComeAndGoWithEverythingOn) {
    startInWorld();
    switchAllOn();
    for (const char* const way : {"world leave\nrun 3\nworld enter", "world leave\nworld enter", "dimension 1",
                                  "server play.example.net", "dimension 0"}) {
        play("spawn pig 2 75 5 hurtTime=50\nspawn arrow 1 75 5\nspawn tnt 3 75 5\nspawn item 2 75 6 "
             "item=\"stone\"\nrun 2");
        play(std::string(way) + "\nrun 3");
    }
    play("world leave\nrun 2");
    eject();
    EXPECT_EQ(codeState().at("text"), true);
    for (const int option : {318, 319, 320, 321, 322, 323}) {
        EXPECT_EQ(run("get options." + std::to_string(option)).at("value"), false);
    }
    EXPECT_TRUE(run("query textures").at("textures").empty());
}

} // namespace
} // namespace velmor::test
