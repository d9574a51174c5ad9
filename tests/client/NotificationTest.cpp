#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotificationTest : public ClientTest {
protected:
    /// The element's place is where the lowest card comes.
    void start() {
        writeConfig(
            {{"Notifications", {{"enabled", true}}}, {"FPS", {{"keybind", 70}, {"Anchor", 3}, {"X", 60}, {"Y", 20}}}});
        startInWorld();
    }

    /// Of the cards' texts in the last frame, bottom to top.
    std::vector<double> heights() {
        std::vector<double> all;
        for (const auto& op : clientOps()) {
            if (op.at("op") == "text" && op.at("text").get<std::string>().starts_with("§lNotification")) {
                all.push_back(op.at("y"));
            }
        }
        return all;
    }
};

TEST_F(NotificationTest, EverySwitchByKeyShowsACardForItsTime) {
    start();
    for (int i = 0; i < 5; ++i) {
        play("key 70 tap\nrun 1");
    }
    EXPECT_THAT(heights(), ElementsAre(331, 295, 259, 223, 187));
    EXPECT_THAT(clientTexts(),
                testing::IsSupersetOf({"§lNotification§r\n Enabled FPS", "§lNotification§r\n Disabled FPS"}));
    run("run 225");
    EXPECT_EQ(heights().size(), 5U) << "a second to come, three to stay";
    run("run 90");
    EXPECT_THAT(heights(), IsEmpty());
}

TEST_F(NotificationTest, WhatLiesUnderACardIsNotWrittenOverIt) {
    start();
    play("key 70 tap\nrun 70");
    const auto ops = clientOps();
    ASSERT_EQ(ops.size(), 4U);
    EXPECT_THAT(ops[1].at("text"), testing::StartsWith("[FPS"));
    EXPECT_EQ(ops[2].at("op"), "batch");
    EXPECT_EQ(ops[3].at("text"), "§lNotification§r\n Enabled FPS");
}

} // namespace
} // namespace velmor::test
