#include "sandbox/entries/Entries.h"
#include "sandbox/game/Game.h"
#include "tests/client/ClientFixture.h"

#include <cmath>
#include <gmock/gmock.h>
#include <limits>

namespace velmor::test {
namespace {

using nlohmann::json;
using sandbox::Block;
using testing::ElementsAre;
using testing::IsEmpty;

/// The window is 640 units wide and 360 high, a character 6 by 10.
class SubtitlesTest : public ClientTest {
protected:
    void start(json settings = json::object()) {
        settings["enabled"] = true;
        settings["keybind"] = 75;
        writeConfig({{"Subtitles", std::move(settings)}});
        startInWorld();
        run("run 60");
        play("set player.rotation [0,0]\nrun 1");
    }

    [[nodiscard]] Vec3 fromPlayer(Vec3 offset) const {
        const Vec3& eyes = sandbox::game().player()->state.position;
        return {eyes.x + offset.x, eyes.y + offset.y, eyes.z + offset.z};
    }
    /// By name, at a place relative to the player's eyes.
    void sound(const std::string& name, Vec3 offset) { soundAt(name, fromPlayer(offset)); }
    static void soundAt(const std::string& name, const Vec3& place) {
        game_playSoundAt(sandbox::game().level.get(), &name, &place, 1, 1);
    }
    /// By number, as the game does it in two ways.
    static void sound(std::int32_t event, const Vec3& place, bool global = false) {
        game_playSoundEvent(sandbox::game().level.get(), event, &place, 0, global);
    }
    static void levelSound(std::int32_t event, const Vec3& place, bool global = false) {
        game_playLevelSound(sandbox::game().dimension.get(), event, &place, global);
    }

    /// The texts of a new frame: each sound, with its arrow in front.
    std::vector<std::string> heard() {
        run("run 1");
        return clientTexts();
    }
    /// Until all is forgotten.
    void wait() { run("run 1 3100"); }
    json op(const std::string& text) {
        for (const json& drawn : clientOps()) {
            if (drawn.at("op") == "text" && drawn.at("text") == text) {
                return drawn;
            }
        }
        return nullptr;
    }
    /// The red of a row in white, of 255.
    float level(const std::string& text) { return op(text).at("color").at(0).get<float>() * 255; }
};

TEST_F(SubtitlesTest, AnArrowPointsToTheSideOfASound) {
    start();
    const struct {
        const char* where;
        Vec3 offset;
        const char* look;
        const char* arrow;
    } rows[] = {
        {"ahead", {0, 0, 5}, "[0,0]", ""},
        {"on the right", {-5, 0, 0}, "[0,0]", ">"},
        {"on the left", {5, 0, 0}, "[0,0]", "<"},
        {"on the left, far down and near", {0.1F, -9, 0}, "[0,0]", "<"},
        {"where the player is", {0, 0, 0}, "[0,0]", ""},
        {"straight behind", {0, 0, -5}, "[0,0]", ""},
        {"behind, to the right", {-1, 0, -5}, "[0,0]", ">"},
        {"straight above", {0, 7, 0}, "[0,0]", ""},
        {"ahead of who looks down", {0.3F, -3, 0}, "[90,0]", ""},
        {"beside who looks down", {-3, 0, 0}, "[90,0]", ">"},
        {"at the edge of what is ahead", {-8.5F, 0, 5}, "[0,0]", ""},
        {"past that edge", {-8.8F, 0, 5}, "[0,0]", ">"},
        {"ahead of who has turned to the right", {-5, 0, 0}, "[0,90]", ""},
        {"on the right of who has turned to the right", {0, 0, -5}, "[0,90]", ">"},
        {"on the left of who has turned round", {-5, 0, 0}, "[0,180]", "<"},
        {"straight behind who has turned round", {0, 0, 5}, "[0,180]", ""},
        {"straight behind who looks askew", {5 * std::sin(0.6F), 0, -5 * std::cos(0.6F)}, "[0,34.37747]", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.where);
        run(std::string("set player.rotation ") + row.look);
        sound("bell", row.offset);
        if (*row.arrow == '\0') {
            EXPECT_THAT(heard(), ElementsAre("bell"));
        } else {
            EXPECT_THAT(heard(), ElementsAre(row.arrow, "bell"));
            EXPECT_EQ(op(row.arrow).at("x"), *row.arrow == '<' ? 588 : 630) << "at the box's edge";
        }
        EXPECT_EQ(op("bell").at("x"), 600) << "in the box's middle";
        wait();
        EXPECT_THAT(clientOps(), IsEmpty());
    }
}

TEST_F(SubtitlesTest, RowsStandOverEachOtherOnOneBackground) {
    start();
    sound("first", {0, 0, 5});
    sound("the second one", {0, 0, 5});
    EXPECT_THAT(heard(), ElementsAre("first", "the second one"));
    EXPECT_EQ(op("first").at("y"), 319);
    EXPECT_EQ(op("the second one").at("y"), 308);
    EXPECT_EQ(op("first").at("x"), 582 - 15);
    const json background = clientOps().at(0);
    ASSERT_EQ(background.at("op"), "batch") << "below the texts";
    const json& vertices = background.at("vertices");
    EXPECT_EQ(vertices.at(0).at(0), 527);
    EXPECT_EQ(vertices.at(0).at(1), 336) << "below the lowest row";
    EXPECT_EQ(vertices.at(2).at(0), 636);
    EXPECT_EQ(vertices.at(2).at(1), 303);
    EXPECT_FLOAT_EQ(vertices.at(0).at(6).get<float>(), 0.8F);
    wait();

    eject();
    run("world leave");
    start({{"Size", 2.0}});
    sound("first", {0, 0, 5});
    run("run 1");
    EXPECT_EQ(op("first").at("y"), 360 - 70 - 10 - 1);
    EXPECT_EQ(op("first").at("scale"), 2);
}

TEST_F(SubtitlesTest, ARowFadesForThreeSecondsAndGoes) {
    start();
    const Vec3 place = fromPlayer({0, 0, 5});
    soundAt("bell", place);
    run("run 1 1");
    EXPECT_FLOAT_EQ(level("bell"), 254);
    run("run 1 1499");
    EXPECT_FLOAT_EQ(level("bell"), 165);
    soundAt("horn", place);
    run("run 1 1499");
    EXPECT_FLOAT_EQ(level("bell"), 75);
    EXPECT_EQ(op("bell").at("color").at(3), 1);
    run("run 1 1");
    EXPECT_FLOAT_EQ(level("bell"), 75) << "three seconds old, exactly";
    EXPECT_EQ(op("horn").at("y"), 308);
    run("run 1 1");
    EXPECT_TRUE(op("bell").is_null());
    EXPECT_EQ(op("horn").at("y"), 319) << "one row down";

    soundAt("horn", place);
    run("run 1 1");
    EXPECT_THAT(clientTexts(), ElementsAre("horn"));
    EXPECT_FLOAT_EQ(level("horn"), 254) << "the same place, anew";
    run("run 1 2000");
    sound("horn", {-9, 0, 0});
    run("run 1 1");
    EXPECT_THAT(clientTexts(), ElementsAre("horn")) << "another place";
    EXPECT_FLOAT_EQ(level("horn"), 134) << "the nearer one counts";
    run("run 1 1000");
    EXPECT_THAT(clientTexts(), ElementsAre(">", "horn")) << "only the farther one is left";
    run("set time.system 1600000000000");
    soundAt("bell", place);
    run("run 1 1");
    EXPECT_FLOAT_EQ(level("horn"), 255) << "not heard yet, by a clock that was set back";
}

TEST_F(SubtitlesTest, SoundsReachTwentyBlocksAndGlobalOnesAnywhere) {
    start();
    sound("near", {0, 0, 19.9F});
    sound("far", {20, 0, 0});
    EXPECT_THAT(heard(), ElementsAre("near"));
    levelSound(48, fromPlayer({5, 0, 0}));
    EXPECT_THAT(heard(), ElementsAre("near", "<", "Explode"));
    levelSound(48, fromPlayer({-1000, 0, 0}), true);
    sound(47, fromPlayer({1e30F, 0, 0}), true);
    EXPECT_THAT(heard(), ElementsAre("near", ">", "Explode", "<", "Thunder"))
        << "it stands for the near one, and for both";
    wait();
    sound("far", {0, 0, 25});
    EXPECT_THAT(heard(), IsEmpty());
    play("set player.position " + json({8.5, 90, 12.5}).dump() + "\nrun 1");
    soundAt("far", {8.5F, 90, 22.5F});
    EXPECT_THAT(heard(), ElementsAre("far"));
}

TEST_F(SubtitlesTest, WhatHappensInTheGameIsHeard) {
    start();
    const Vec3 ahead = fromPlayer({0, 0, 4});
    const std::string place = json({ahead.x, ahead.y, ahead.z}).dump();
    const std::string coordinates = place.substr(1, place.size() - 2);
    std::string spaced = coordinates;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    const std::string cow = run("spawn cow " + spaced).at("id").dump();
    const struct {
        const char* what;
        std::string commands;
        std::vector<std::string> wanted;
    } rows[] = {
        {"a broken block", "packet 25 event=2001 position=" + place, {"Break"}},
        {"another event of the level", "packet 25 event=2002 position=" + place, {}},
        {"another packet", "packet 26 event=2001", {}},
        {"a number of the game's", "sound event 531 " + spaced, {"VaultRejectRewardedPlayer"}},
        {"the first number", "sound level 0 " + spaced, {"ItemUseOn"}},
        {"the last one", "sound level 532 " + spaced + " global", {"Undefined"}},
        {"a number without a name", "sound event 423 " + spaced, {""}},
        {"one below the first", "sound event -1 " + spaced, {""}},
        {"one behind the last", "sound level 533 " + spaced, {""}},
        {"a click of the interface", "sound ui random.click", {"random.click"}},
        {"an attack", "attack " + cow, {"game.player.attack.strong", "Hurt"}},
        {"somebody who is hurt", "packet 27 event=2 actorId=" + cow, {"Hurt"}},
        {"an explosion", "spawn tnt " + spaced + "\nrun 241", {"Explode"}},
        {"steps", "key 87 down\nrun 31\nkey 87 up", {"Step"}},
    };
    for (const auto& row : rows) {
        play(row.commands);
        EXPECT_EQ(heard(), row.wanted) << row.what;
        wait();
        EXPECT_THAT(clientOps(), IsEmpty()) << row.what;
    }
}

TEST_F(SubtitlesTest, ABlockThatThePlayerBreaksIsHeardOnce) {
    start();
    const Vec3 feet = fromPlayer({0.4F, -2, 3});
    const BlockPosition block{static_cast<std::int32_t>(std::floor(feet.x)),
                              static_cast<std::int32_t>(std::floor(feet.y)),
                              static_cast<std::int32_t>(std::floor(feet.z))};
    const auto blockNow = [&] { return sandbox::game().world->blockAt(block.x, block.y, block.z); };
    const std::string aim = "aim block " + std::to_string(block.x) + " " + std::to_string(block.y) + " " +
                            std::to_string(block.z) + " 1\nrun 1";
    play(aim);
    run("mouse click 2");
    EXPECT_NE(blockNow(), Block::Air);
    EXPECT_THAT(heard(), IsEmpty());
    run("mouse click 1");
    EXPECT_EQ(blockNow(), Block::Air);
    EXPECT_THAT(heard(), ElementsAre("Break"));
    wait();
    run("mouse click 1");
    EXPECT_THAT(heard(), IsEmpty()) << "there is none any more";

    play("server play.example.net\nrun 60\n" + aim + "\nmouse click 1");
    EXPECT_NE(blockNow(), Block::Air) << "the server would have to say so";
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(SubtitlesTest, NothingThatASoundSaysHurts) {
    start();
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    constexpr float endless = std::numeric_limits<float>::infinity();
    for (const Vec3& nowhere : {Vec3{none, 0, 0}, Vec3{0, endless, 0}, Vec3{0, 0, -endless}}) {
        levelSound(48, nowhere, true);
        soundAt("bell", nowhere);
    }
    soundAt(std::string(300'000, 'x'), fromPlayer({}));
    EXPECT_THAT(heard(), IsEmpty());
    for (const float most : {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()}) {
        levelSound(48, {most, most, most}, true);
    }
    soundAt("\xFF\xC2", fromPlayer({}));
    run("run 1");
    for (const json& drawn : clientOps()) {
        EXPECT_EQ(drawn.dump().find("[null"), std::string::npos) << drawn;
        EXPECT_EQ(drawn.dump().find("x\":null"), std::string::npos) << drawn;
    }
    EXPECT_THAT(clientTexts(), testing::Contains("Explode"));
    wait();

    for (int i = 0; i < 5000; ++i) {
        sound("name " + std::to_string(i), {0, 0, 5});
    }
    const auto many = heard();
    EXPECT_LT(many.size(), 1000U);
    EXPECT_EQ(many.back(), "name 4999") << "the last ones are kept";
    wait();
    for (int i = 0; i < 5000; ++i) {
        sound("everywhere", {static_cast<float>(i), 0, 5});
    }
    EXPECT_THAT(heard(), ElementsAre("everywhere")) << "the near ones are kept";
    wait();
    EXPECT_THAT(clientOps(), IsEmpty());
}

TEST_F(SubtitlesTest, OffItHearsNothingAndLeavesNothing) {
    start();
    // Beside the card that tells of a switch.
    const auto hears = [this](const std::string& name) {
        run("run 1");
        return !op(name).is_null();
    };
    sound("bell", {0, 0, 5});
    EXPECT_TRUE(hears("bell"));
    run("key 75 tap");
    EXPECT_FALSE(hears("bell"));
    sound("horn", {0, 0, 5});
    run("key 75 tap");
    EXPECT_FALSE(hears("bell")) << "forgotten";
    EXPECT_FALSE(hears("horn")) << "never heard";
    sound("bell", {0, 0, 5});
    EXPECT_TRUE(hears("bell"));
    eject();
    sound("horn", {0, 0, 5});
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(codeState().at("text"), true);
}

} // namespace
} // namespace velmor::test
