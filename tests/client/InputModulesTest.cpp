#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

/// Modules that change what the hands do.
class InputModulesTest : public ClientTest {
protected:
    bool held(const std::string& flag) { return run("get player." + flag).at("value"); }
    /// What reached the game since the last call, such as "key 65 down".
    std::vector<std::string> events() {
        std::vector<std::string> found;
        const json answer = run("query input");
        for (const json& event : answer.at("events")) {
            const bool isKey = event.at("kind") == "key";
            found.push_back(event.at("kind").get<std::string>() + ' ' +
                            std::to_string(event.at(isKey ? "code" : "button").get<int>()) +
                            (event.at("down").get<bool>() ? " down" : " up"));
        }
        return found;
    }
    std::vector<std::string> after(const std::string& script) {
        (void)events();
        play(script);
        return events();
    }
};

TEST_F(InputModulesTest, AKeyIsHeldAsLongAsTheModuleIsOn) {
    const struct {
        const char* module;
        const char* flag;
        const char* key;
    } rows[] = {{"AutoJump", "jumpHeld", "32"}, {"AutoSneak", "sneakHeld", "16"}, {"AutoSprint", "sprintHeld", "17"}};
    start({{"AutoJump", {{"keybind", 75}}}, {"AutoSneak", {{"keybind", 75}}}, {"AutoSprint", {{"keybind", 75}}}});
    play("key 75 tap\nrun 6");
    for (const auto& row : rows) {
        EXPECT_TRUE(held(row.flag)) << row.module;
    }
    play("key 16 tap\nkey 17 tap\nkey 32 tap\nrun 6\nscreen inventory_screen\nrun 6\nscreen close\nrun 6");
    for (const auto& row : rows) {
        EXPECT_TRUE(held(row.flag)) << row.module << " after the key was let go";
    }
    play("key 75 tap");
    for (const auto& row : rows) {
        EXPECT_FALSE(held(row.flag)) << row.module;
        play(std::string("key ") + row.key + " down\nrun 4");
        EXPECT_TRUE(held(row.flag)) << "the game's own again";
        play(std::string("key ") + row.key + " up\nrun 4");
        EXPECT_FALSE(held(row.flag));
    }
    play("key 75 tap\nrun 6\nworld leave\nrun 2\nkey 75 tap\nworld enter\nrun 6\nkey 75 tap\nrun 6");
    eject();
    EXPECT_FALSE(held("sprintHeld") || held("sneakHeld") || held("jumpHeld"));
}

TEST_F(InputModulesTest, ATwerkerSneaksEveryOtherTime) {
    start({{"Twerk", on({{"Delay", 2}})}});
    int changes = 0;
    bool before = held("sneakHeld");
    for (int tick = 0; tick < 20; ++tick) {
        run("run 3");
        changes += held("sneakHeld") != before ? 1 : 0;
        before = held("sneakHeld");
    }
    EXPECT_EQ(changes, 10);
    eject();
    EXPECT_FALSE(held("sneakHeld"));
}

TEST_F(InputModulesTest, ClicksThatComeTooSoonReachNobody) {
    start({{"CPSLimiter", on({{"Delay left", 50}, {"Limit right", false}})},
           {"DCPrevent", on({{"Delay", 20}})},
           {"CPS", on()}});
    run("aim none");
    EXPECT_THAT(after("mouse down 1\nrun 1 30\nmouse down 1\nrun 1 30\nmouse down 1"),
                ElementsAre("mouse 1 down", "mouse 1 down"))
        << "the third is 60 ms after the one that counted";
    EXPECT_THAT(after("run 1 100\nmouse down 2\nrun 1 10\nmouse down 2\nmouse up 2\nrun 1 10\nmouse down 2"),
                ElementsAre("mouse 2 down", "mouse 2 up", "mouse 2 down"))
        << "of the right ones two may not come from one press";
    EXPECT_NE(shown().find("2 - 2"), std::string::npos) << shown();
    EXPECT_THAT(after("run 1 100\nmouse down 1\nset time.system 1000000\nmouse down 1"),
                ElementsAre("mouse 1 down", "mouse 1 down"))
        << "with the clock set back";
    EXPECT_THAT(after("screen inventory_screen\nmouse down 1\nmouse down 1"), testing::SizeIs(2)) << "no play";
}

TEST_F(InputModulesTest, OfTwoOppositeKeysOneCounts) {
    start({{"NullMovement", on({{"Forward/Backward", false}})}});
    EXPECT_THAT(after("key 65 down\nkey 68 down"), ElementsAre("key 65 down", "key 65 up", "key 68 down"));
    EXPECT_THAT(after("key 68 up"), testing::UnorderedElementsAre("key 65 down", "key 68 up"));
    EXPECT_THAT(after("key 65 up"), ElementsAre("key 65 up"));
    EXPECT_THAT(after("key 87 down\nkey 83 down\nkey 83 up\nkey 87 up"), testing::SizeIs(4)) << "not these two";
    EXPECT_THAT(after("key 65 down\nscreen inventory_screen\nkey 68 down\nkey 68 up\nkey 65 up\nscreen close"),
                testing::SizeIs(4))
        << "nothing is sent while a screen is open";
    writeConfig({{"NullMovement", on({{"Ignore second", true}})}});
    run("chat .config load default");
    EXPECT_THAT(after("key 65 down\nkey 68 down"), ElementsAre("key 65 down"));
    EXPECT_THAT(after("key 65 up\nkey 68 up"), testing::IsSupersetOf({"key 65 up", "key 68 down", "key 68 up"}));
}

TEST_F(InputModulesTest, SticksGoFurtherThanTheyArePushed) {
    writeConfig({{"StickSensibility", on({{"Multiplier LS X", 1.5}, {"Multiplier RS Y", 2.0}})}});
    startInWorld();
    run("query input");
    play("pad stick 0 0.5 0.5\npad stick 1 0.25 0.25");
    const json sticks = run("query input").at("events");
    EXPECT_EQ(sticks.at(0).at("x"), 0.75) << "an older version's name for the module";
    EXPECT_EQ(sticks.at(0).at("y"), 0.5);
    EXPECT_EQ(sticks.at(1).at("y"), 0.5);
    EXPECT_EQ(sticks.at(1).at("state"), 1);
    play("key 76 tap\nrun 2\npad stick 0 0.5 0.5");
    const json inMenu = run("query input").at("events").back();
    EXPECT_EQ(inMenu.at("state"), 2);
    EXPECT_EQ(inMenu.at("x"), 0.0);
    EXPECT_EQ(inMenu.at("y"), 0.0);
}

} // namespace
} // namespace velmor::test
