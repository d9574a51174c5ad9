#include "sandbox/platform/GameClock.h"
#include "tests/client/ClientFixture.h"
#include "tests/client/ThreadLimit.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>
#include <optional>

namespace velmor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string line = "§7----------------------------------------";

class HiveStatsTest : public ClientTest {
protected:
    std::optional<LoopbackServer> web_;

    void serve(std::map<std::string, Reply> replies) {
        {
            const sandbox::clock::OwnThreads ofTheServer;
            web_.emplace(std::move(replies));
        }
        run("set web.server \"" + web_->address() + '"');
        startInWorld();
        takeChat();
    }

    std::vector<std::string> takeChat() {
        const auto lines = run("query chat").at("lines").get<std::vector<std::string>>();
        run("chat .clearchat");
        return lines;
    }

    /// What the command leads to, without the line that says that it starts.
    std::vector<std::string> answer(const std::string& command) {
        play("chat " + command + "\nrun 5");
        std::vector<std::string> lines = takeChat();
        EXPECT_EQ(lines.empty() ? "" : lines[0], "§bAsking for the statistics...") << command;
        lines.erase(lines.begin(), lines.begin() + (lines.empty() ? 0 : 1));
        return lines;
    }
};

TEST_F(HiveStatsTest, APlayerReadsWhatIsThere) {
    const std::string document = R"({"prestige": 3, "kills": 0, "xp": -1, "final_kills": 2.9, "deaths": null, "rank": 4,
                                     "first_played": 1704110400, "played": 4294967297})";
    const std::string person = R"({"rank": "§bULTIMATE§r", "friend_count": 7, "quest_count": 2,
                                   "equipped_avatar": {"name": "red_fox_hat"}})";
    serve({{"/statistics/all/sky/Some%20Player", Reply::ok(document)},
           {"/statistics/monthly/wars/..%2Fx%3F%23%25", Reply::ok(R"({"prestige": 6})")},
           {"/statistics/all/bed/%2E%2E", Reply::ok("[]")},
           {"/statistics/all/sky/", Reply::ok("{}")},
           {"/statistics/monthly/main/Al", Reply::ok(R"({"main": )" + person + "}")},
           {"/statistics/all/main/Al", Reply::ok(person)}});
    setenv("TZ", "UTC", 1);
    EXPECT_THAT(answer(".hivestats SKY ALL Some Player"),
                ElementsAre(line, "§6Sky statistics of Some Player (all)", "§6Played: 1",
                            HasSubstr(": 2024-01-01 12:00"), "§6Kills: 0", "§6Final kills: 2", "§6Prestige: 3", line));
    EXPECT_THAT(answer(".hs main monthly Al"),
                ElementsAre(line, "§6General statistics (monthly) of Al", "§6Rank: ULTIMATE", "§6Friend count: 7",
                            "§6Equipped avatar: Red fox hat", "§6Quest count: 2", line));
    EXPECT_THAT(answer(".hs main all Al"), IsEmpty());
    EXPECT_THAT(answer(".hs bed all .."), ElementsAre(line, "§6Bed statistics of .. (all)", line));
    EXPECT_THAT(answer(".hs sky all"), ElementsAre(line, "§6Sky statistics of  (all)", line));

    play("server geo.thehive.invalid\nrun 60\nchat .clearchat");
    EXPECT_THAT(answer(".hs sky all Some Player"), testing::Contains("§6Prestige: \uE1C7"));
    EXPECT_THAT(answer(".hs wars monthly ../x?#%"), testing::Contains("§6Prestige: 6"));
}

TEST_F(HiveStatsTest, WhatIsNoQuestionIsNotAsked) {
    serve({});
    const std::size_t before = web_->requests().size();
    const struct {
        const char* command;
        const char* told;
    } rows[] = {
        {".hivestats all all x", "§cTheHive has no game \"all\""},
        {".hs CHESS all x", "§cTheHive has no game \"chess\""},
        {".hs Sky weekly Some One", "§c.hivestats sky <all|monthly> Some One"},
        {".hs sky", "§c§lUsage: §r.hivestats <game> <all|monthly> <name>"},
        {".hs  all x", "§c§lUsage: §r.hivestats <game> <all|monthly> <name>"},
    };
    for (const auto& [command, told] : rows) {
        play(std::string("chat ") + command + "\nrun 5");
        EXPECT_THAT(takeChat(), ElementsAre(told));
    }
    EXPECT_EQ(web_->requests().size(), before);
}

TEST_F(HiveStatsTest, AnAnswerThatCannotBeReadIsOneLine) {
    const std::string huge = "{\"kills\": \"" + std::string(50'000'000, 'x') + "\"}";
    const std::string file = "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n";
    const std::map<std::string, Reply> replies{
        {"text", Reply::ok("no JSON")},
        {"nothing", Reply::ok("")},
        {"comment", Reply::ok("/* none */ {}")},
        {"huge", Reply::ok(huge)},
        {"endless", {"HTTP/1.1 200 OK\r\n\r\n" + std::string(1 << 20, '['), Reply::Then::Repeat}},
        {"deep", Reply::ok(std::string(500'000, '['))},
        {"large", Reply::ok(R"({"kills": 1e999})")},
        {"file", {file}},
    };
    std::map<std::string, Reply> atPaths{
        {"/statistics/all/sky/typed", Reply::ok(R"({"xp": 5, "kills": "many", "crates": 1})")},
        {"/statistics/all/sky/far", Reply::ok(R"({"xp": 5, "first_played": -2147483648, "kills": -1e300})")},
        {"/statistics/all/main/avatar", Reply::ok(R"({"main": {"rank": "§", "equipped_avatar": {"name": [1]}}})")},
    };
    for (const auto& [name, reply] : replies) {
        atPaths["/statistics/all/sky/" + name] = reply;
    }
    serve(atPaths);
    const auto failure = [](const std::string& name) { return "§cCould not get the statistics of \"" + name + '"'; };
    for (const auto& [name, reply] : replies) {
        EXPECT_THAT(answer(".hs sky all " + name), ElementsAre(failure(name)));
    }
    EXPECT_THAT(answer(".hs sky all typed"), ElementsAre(line, HasSubstr("typed"), "§6Xp: 5", failure("typed")));
    EXPECT_THAT(answer(".hs sky all far"),
                ElementsAre(line, HasSubstr("far"), "§6Xp: 5", HasSubstr("First played: 1901-12-13"), failure("far")));
    EXPECT_THAT(answer(".hs main all avatar"), ElementsAre(line, HasSubstr("avatar"), failure("avatar")));
}

TEST_F(HiveStatsTest, ManyMayBeAskedAtOnceAndNoneIsWaitedForAtTheEnd) {
    serve({{"/statistics/all/sky/Al", Reply::ok(R"({"kills": 4})")},
           {"/statistics/all/sky/mute", {"", Reply::Then::Hold}}});
    for (int i = 0; i < 10; ++i) {
        run("chat .hs sky all Al");
    }
    run("run 5");
    const std::vector<std::string> lines = takeChat();
    ASSERT_EQ(lines.size(), 10 + 4 * 10);
    for (std::size_t i = 10; i < lines.size(); i += 4) {
        EXPECT_EQ(lines[i + 1], "§6Sky statistics of Al (all)") << "each answer stands together";
        EXPECT_EQ(lines[i + 2], "§6Kills: 4");
    }

    refuseThread(1);
    EXPECT_THAT(answer(".hs sky all Al"), ElementsAre("§cCould not get the statistics of \"Al\""));
    EXPECT_TRUE(threadWasRefused());

    const std::size_t before = web_->requests().size();
    for (int i = 0; i < 16; ++i) {
        run("chat .hs sky all mute");
    }
    web_->waitForRequests(before + 1);
    takeChat();
    run("chat .hs sky all one too many");
    EXPECT_THAT(takeChat(), ElementsAre(HasSubstr("Asking"), "§cCould not get the statistics of \"one too many\""));
    eject();
    run("run 5");
    EXPECT_THAT(run("query chat").at("lines").dump(), Not(HasSubstr("mute")));
}

TEST_F(HiveStatsTest, TheGameHasAWebOfItsOwnUntilAScriptNamesAnother) {
    const TempFolder folder;
    writeFile(folder / "script", "client wait\nworld enter\nget web.server\nchat .hs sky all alex\nrun 5\nquery chat\n"
                                 "chat .clearchat\nset web.server \"\"\nchat .hs sky all alex\nrun 5\nquery chat\n");
    const std::string told = playInANewProcess(folder, folder / "script");
    EXPECT_THAT(told, testing::ContainsRegex("\"value\":\"\".*Mystery chests destroyed: [0-9].*Could not get"));
}

} // namespace
} // namespace velmor::test
