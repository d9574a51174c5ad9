#include "tests/client/ClientFixture.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Modules that change what the chat and other texts say.
class ChatModulesTest : public ClientTest {
protected:
    std::vector<std::string> lines() { return run("query chat").at("lines"); }
    void receive(const std::string& text) { run("packet 9 type=6 message=\"" + text + "\""); }
};

TEST_F(ChatModulesTest, ALineThatComesAgainIsCounted) {
    writeConfig({{"AntiSpam", {{"keybind", 71}}}});
    startInWorld();
    receive("buy");
    receive("buy");
    play("key 71 tap\nrun 1");
    receive("sell");
    receive("buy");
    EXPECT_THAT(lines(), ElementsAre("sell", "buy §7[x3]")) << "those that were there count";
    receive("sell");
    receive("buy");
    EXPECT_THAT(lines(), ElementsAre("sell §7[x2]", "buy §7[x4]"));
    play("key 71 tap\nrun 1");
    receive("buy");
    EXPECT_THAT(lines(), Contains("buy"));
    play("key 71 tap\nrun 1");
    receive("buy");
    EXPECT_THAT(lines(), Contains("buy §7[x2]")) << "it has begun anew";
}

TEST_F(ChatModulesTest, WhatTheChatShowsIsWrittenDown) {
    writeConfig({{"MessageLogger", {{"enabled", true}}}, {"AntiSpam", {{"enabled", true}}}});
    startInWorld();
    play("chat hello\nchat hello\nchat .coords");
    EXPECT_THAT(file("chatlog.txt"), HasSubstr("<Player> hello\n<Player> hello\n§aX: "));
}

TEST_F(ChatModulesTest, ANicknameStandsWhereverTheGameDrawsTheName) {
    run("set user.name \"S.eve\"");
    writeConfig({{"Nick", {{"enabled", true}, {"nickname", "$& Al"}}}});
    startInWorld();
    receive("S.eve and Steve");
    run("run 2");
    std::vector<std::string> drawn;
    const json frame = run("query frame");
    for (const json& op : frame.at("ops")) {
        if (op.at("op") == "text") {
            drawn.push_back(op.at("text"));
        }
    }
    EXPECT_THAT(drawn, Contains("§o$& Al§r and Steve"));
    EXPECT_THAT(lines(), ElementsAre("S.eve and Steve")) << "the chat itself keeps what was said";
}

TEST_F(ChatModulesTest, NobodyMasksWordsWhileTheFilterIsOff) {
    writeConfig({{"NoFilter", {{"keybind", 71}}}});
    startInWorld();
    receive("what the heck");
    play("key 71 tap\nrun 1");
    receive("oh darn");
    play("key 71 tap\nrun 1");
    receive("heck");
    EXPECT_THAT(lines(), ElementsAre("what the ****", "oh darn", "****"));
}

TEST_F(ChatModulesTest, OneIsToldOnceWhereOneDied) {
    writeConfig({{"DeathLogger", {{"enabled", true}}}});
    startInWorld();
    play("run 60\nset player.position [10.5, 90.2, -3.5]\nset player.health 0\nrun 60");
    const auto told = [this] {
        const std::vector<std::string> all = lines();
        return std::count_if(all.begin(), all.end(), [](const std::string& line) {
            return line.find("You died at: 10 ") != std::string::npos && line.ends_with(" -4");
        });
    };
    EXPECT_EQ(told(), 1);
    play("set player.health 20\nrun 4\nset player.position [10.5, 90.2, -3.5]\nset player.health 0\nrun 4");
    EXPECT_EQ(told(), 2);
}

} // namespace
} // namespace velmor::test
