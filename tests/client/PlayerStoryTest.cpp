#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>
#include <map>
#include <sstream>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

/// The evenings of docs/first-evening.md, each played by a program of its own, with one folder for the client.
class PlayerStoryTest : public testing::Test {
protected:
    /// The answers to the script's queries of that kind, in order.
    std::vector<json> answers(const std::string& script, const std::string& memberOfAnswer) {
        std::vector<json> found;
        for (const json& answer : played(script)) {
            if (answer.contains(memberOfAnswer)) {
                found.push_back(answer.at(memberOfAnswer));
            }
        }
        return found;
    }

    /// What the client wrote in each frame that the script asked for.
    std::vector<std::vector<std::string>> texts(const std::string& script) {
        std::vector<std::vector<std::string>> frames;
        for (const json& ops : answers(script, "ops")) {
            std::vector<std::string>& frame = frames.emplace_back();
            for (const json& op : ops) {
                // The card that greets the player is no part of the story.
                if (op.at("by") == "client" && op.at("op") == "text" &&
                    !op.at("text").get<std::string>().starts_with("§lNotification")) {
                    frame.push_back(op.at("text"));
                }
            }
        }
        return frames;
    }

    std::vector<std::string> lastChat(const std::string& script) { return answers(script, "lines").back(); }

    [[nodiscard]] std::vector<std::string> configs() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_ / "RoamingState" / "Velmor" / "Configs")) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

private:
    /// Plays a script of docs/ on the first call; every line of it has to succeed.
    const std::vector<json>& played(const std::string& script) {
        std::vector<json>& all = played_[script];
        if (all.empty()) {
            std::istringstream lines(playInANewProcess(folder_, std::filesystem::path("docs") / script));
            for (std::string line; std::getline(lines, line);) {
                all.push_back(json::parse(line));
                EXPECT_TRUE(all.back().at("ok").get<bool>()) << script << ": " << line;
            }
        }
        return all;
    }

protected:
    TempFolder folder_;

private:
    std::map<std::string, std::vector<json>> played_;
};

/// docs/thehive.md.
TEST_F(PlayerStoryTest, AnEveningOnTheHive) {
    const auto configFolder = folder_ / "RoamingState" / "Velmor" / "Configs";
    std::filesystem::create_directories(configFolder);
    std::filesystem::copy_file("docs/thehive.conf", configFolder / "default.conf");
    const std::vector<std::string> chat = lastChat("thehive.script");
    const std::vector<std::string> evening{"§6[§e!§6] §fWelcome to TheHive! /q sky-duos brings you into a game",
                                           "§aJoining §fSKY-DUOS1",
                                           "§b§l» §r§eAnora §7won the vote!",
                                           "§eThe match has begun",
                                           "§cOtter §7fell to §aMaple",
                                           "§aQueuing: SkyWars",
                                           "§6§lGame OVER!",
                                           "<Player> gg",
                                           "§aJoining §fSKY-DUOS2",
                                           "[HiveMapAvoider]: Avoided map!",
                                           "§b§l» §r§eDynasty §7won the vote!",
                                           "§aJoining §fHUB-2",
                                           "[HiveMapAvoider]: Sent party to hub!",
                                           "§aYou warped your party",
                                           "§aQueuing: SkyWars",
                                           "§aJoining §fSKY-DUOS3",
                                           "§aJuniper7 is now dodged",
                                           "§aQueuing: SkyWars",
                                           "§aJoining §fSKY-DUOS4",
                                           "§aQueuing: SkyWars",
                                           "§aQueuing: SkyWars",
                                           "§aJoining §fSKY-DUOS5"};
    ASSERT_GT(chat.size(), evening.size());
    EXPECT_EQ(std::vector(chat.begin(), chat.begin() + static_cast<std::ptrdiff_t>(evening.size())), evening);
    EXPECT_THAT(chat, Contains("§6Sky statistics of Alex (all)"));
    EXPECT_THAT(answers("thehive.script", "text"), Contains(true)) << "the game's code is its own again";
}

TEST_F(PlayerStoryTest, TheSecondEveningFindsWhatTheFirstOneLeft) {
    const std::string first = "first-evening.script";
    const auto firstFrames = texts(first);
    ASSERT_EQ(firstFrames.size(), 2U);
    EXPECT_THAT(firstFrames[0], ElementsAre(StartsWith("[FPS: ")));
    EXPECT_THAT(firstFrames[1], ElementsAre(StartsWith("[XYZ: "), StartsWith("[FPS: ")));
    EXPECT_THAT(lastChat(first),
                ElementsAre("§aThe keybind of FPS is now 'F'", "§aSet prefix to §7!", "§cYour prefix is: \"§e!§c\"",
                            "§cEnter \"§e!prefix .§c\" to reset your prefix", "<Player> ... that was quick",
                            "§aSuccessfully saved config §7default§a!", "§aSuccessfully saved config §7evening§a!",
                            "§aSuccessfully created config §7evening§a!",
                            "§eEnter \"§f!config load default§e\" to load your old config!",
                            "§aThe keybind of Coordinates is now 'f7'", "§aSuccessfully added waypoint \"home\"",
                            "§eEnable the waypoints module to see it ingame!",
                            "§aSuccessfully saved config §7evening§a!"));
    EXPECT_THAT(
        answers(first, "suggestions"),
        Contains(json::array(
            {{{"display", "coordinates"}, {"completed", "coordinates"}, {"description", ""}, {"matchStart", 0}}})));
    EXPECT_THAT(configs(), testing::UnorderedElementsAre("default.conf", "evening.conf"));

    const std::string second = "second-evening.script";
    const auto secondFrames = texts(second);
    ASSERT_EQ(secondFrames.size(), 3U);
    EXPECT_THAT(secondFrames[0], ElementsAre("[FPS: 60]")) << "the default config, as it was when it was left";
    EXPECT_THAT(secondFrames[1], ElementsAre(firstFrames[1][0], StartsWith("[FPS: ")));
    EXPECT_THAT(secondFrames[2], ElementsAre(StartsWith("[FPS: "))) << "the key switched the coordinates off";
    EXPECT_THAT(lastChat(second),
                ElementsAre("§6Configs: §adefault.conf, evening.conf", "§aSuccessfully saved config §7default§a!",
                            "§aSuccessfully loaded config §7evening§a!",
                            "§eEnter \"§f!config load default§e\" to load your old config!",
                            "§cFPS is currently bound to F", "§cCoordinates is currently bound to v",
                            "§cWaypoint \"home\" already exists"));
    EXPECT_THAT(answers(second, "text"), Contains(true)) << "the game's code is its own again";
}

} // namespace
} // namespace velmor::test
