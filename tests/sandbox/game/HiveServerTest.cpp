#include "sandbox/game/HiveServer.h"

#include "tests/sandbox/script/Script.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <utility>

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class HiveServerTest : public testing::Test {
protected:
    void ticks(int count) { script_("run " + std::to_string(count) + " 50"); }
    /// What has come into the chat since the last call.
    std::vector<std::string> news() {
        const auto lines = script_("query chat")["lines"].get<std::vector<std::string>>();
        const std::size_t known = std::min(std::exchange(known_, lines.size()), lines.size());
        return {lines.begin() + static_cast<std::ptrdiff_t>(known), lines.end()};
    }
    /// The lines that a command brings with the next tick.
    std::vector<std::string> answers(const std::string& command) {
        (void)news();
        script_("chat " + command);
        ticks(1);
        return news();
    }
    /// The texts on the screen with that in them.
    std::string shown(const char* part) {
        const auto frame = script_("query frame");
        std::string texts;
        for (const auto& op : frame["ops"]) {
            const std::string text = op["op"] == "text" ? op["text"] : "";
            texts += text.find(part) != std::string::npos ? text : "";
        }
        return texts;
    }
    nlohmann::json value(const std::string& path) { return script_("get " + path)["value"]; }
    std::vector<std::string> players() { return value("level.players"); }

    Script script_;

private:
    std::size_t known_{};
};

TEST_F(HiveServerTest, APlayerQueuesPlaysAMatchAndGoesBack) {
    script_("mouse 640 408");
    script_("mouse click 1");
    EXPECT_EQ(value("slot.8")["item"], "hub_pet_egg");
    ticks(6);
    EXPECT_THAT(news(), ElementsAre(HasSubstr("Welcome")));
    EXPECT_THAT(answers("/connection"), ElementsAre(HasSubstr("proxy"), "You are connected to server name HUB-1",
                                                    HasSubstr("group"), HasSubstr("region")));
    ticks(18);
    EXPECT_THAT(answers("/q sky-duos"), ElementsAre("§cYou are sending commands too quickly!"));
    EXPECT_THAT(answers("/q sky-duos"), ElementsAre("§aJoining §fSKY-DUOS1")) << "what was refused doesn't count";
    ticks(23);
    EXPECT_EQ(script_("query view")["lastPacketHandled"], 9);
    ticks(1);
    EXPECT_EQ(script_("query view")["lastPacketHandled"], 61);
    EXPECT_EQ(value("slot.8"), nullptr);
    EXPECT_THAT(players(), ElementsAre("Player", "Maple", "Rusty Fox"));
    EXPECT_THAT(answers("/connection"), testing::Contains(EndsWith("server name SKY-DUOS1")));
    ticks(54);
    EXPECT_THAT(news(), ElementsAre("§b§l» §r§eAnora §7won the vote!"));
    ticks(5);
    EXPECT_EQ(shown("Starting"), "§aStarting in §f§l10");
    ticks(180);
    EXPECT_EQ(shown("Starting"), "§aStarting in §f§l1");
    ticks(120);
    EXPECT_EQ(news().back(), "§6§lGame OVER!");
    EXPECT_EQ(players().size(), 5U);
    EXPECT_THAT(answers("/q sky-duos"), ElementsAre(EndsWith("SKY-DUOS2")));
    EXPECT_THAT(players(), ElementsAre("Player")) << "he has left them";
    ticks(24);
    EXPECT_THAT(answers("/hub"), ElementsAre(EndsWith("HUB-2")));
    ticks(24);
    EXPECT_EQ(value("slot.8")["item"], "hub_pet_egg");
    EXPECT_THAT(answers("/p warp"), ElementsAre("§aYou warped your party")) << "a journey is longer than the pause";
}

TEST_F(HiveServerTest, OnlyWhatItKnowsIsACommand) {
    script_("server geo.thehive.invalid");
    ticks(6);
    for (const char* const command : {"/q", "/q sky-", "/q SKY", "/p", "/connection {server}", "/"}) {
        EXPECT_THAT(answers(command), ElementsAre("§cUnknown command: " + std::string(command)));
    }
    EXPECT_THAT(answers("I'm /hub"), ElementsAre("<Player> I'm /hub"));
    script_("set server.silent true");
    EXPECT_THAT(answers("/connection"), IsEmpty());
    script_("server geo.thehive.invalid");
    EXPECT_EQ(value("slot.8"), nullptr);
    script_("set server.silent false");
    script_("server example.invalid");
    EXPECT_THAT(answers("/connection"), IsEmpty());
}

// The tables of the documentation are those of the code.
TEST(HiveTables, DocumentationIsTrue) {
    std::ifstream file("docs/sandbox.md");
    std::stringstream text;
    text << file.rdbuf();
    const auto expectTable = [&](const std::string& rows) {
        EXPECT_NE(text.str().find("|\n" + rows), std::string::npos) << rows;
    };
    std::ostringstream answers;
    for (const HiveAnswer& row : hiveAnswers) {
        answers << "| " << row.sent << " | " << row.text << " |\n";
    }
    expectTable(answers.str() + "\n");
    std::ostringstream steps;
    for (const HiveStep& row : hiveSteps) {
        steps << "| " << row.where << " | " << row.ticks << " | "
              << hiveEventNames.at(static_cast<std::size_t>(row.event)) << " | " << row.text << " |\n";
    }
    expectTable(steps.str() + "\n");
    std::ostringstream games;
    for (const HiveGame& row : hiveGames) {
        games << "| " << row.code << " | " << row.maps[0] << ", " << row.maps[1] << " |\n";
    }
    expectTable(games.str());
}

} // namespace
} // namespace sandbox
