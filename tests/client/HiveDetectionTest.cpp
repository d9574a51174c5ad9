#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

/// On the server, whose answers the test gives.
class HiveDetectionTest : public ClientTest {
protected:
    void join() {
        // In its first tick a client that comes up on the server would ask at once.
        play("run 1 50\nset server.silent true\nserver geo.thehive.invalid\nrun 2");
        (void)commands();
    }
    void ticks(int count) { run("run " + std::to_string(count) + " 50"); }
    void say(const std::string& message, int type = 0, const std::string& xuid = "") {
        run("packet 9 type=" + std::to_string(type) + " message=" + json(message).dump() +
            " xuid=" + json(xuid).dump());
    }
    /// Sent since the last question.
    std::vector<std::string> commands() {
        std::vector<std::string> texts;
        const json sent = run("query sent");
        for (const json& packet : sent.at("packets")) {
            if (packet.at("id") == 77) {
                texts.push_back(packet.at("command"));
            }
        }
        return texts;
    }
    std::vector<std::string> chat() { return run("query chat").at("lines"); }
    void reply(const std::string& server) {
        say("You are connected to proxy p1");
        say("You are connected to server name " + server);
        say("You are connected to server type x");
        say("You are connected to region EU");
    }
};

TEST_F(HiveDetectionTest, AsksTwentyTicksAfterJoiningAndAfterEachChangeOfDimension) {
    loadClient();
    join();
    ticks(18);
    EXPECT_THAT(commands(), IsEmpty());
    ticks(3);
    EXPECT_THAT(commands(), ElementsAre("/connection"));
    say("Slow down, you send commands too quickly");
    EXPECT_THAT(chat(), IsEmpty());
    ticks(21);
    EXPECT_THAT(commands(), ElementsAre("/connection"));
    run("packet 61");
    ticks(21);
    const json sent = run("query sent").at("packets").at(0);
    EXPECT_EQ(sent.at("originKind"), 0);
    EXPECT_EQ(sent.at("originId"), json({0xABBAED85, 0x72AEFB63}));
    EXPECT_EQ(sent.at("version"), 42);
    // Elsewhere nobody is asked.
    play("server example.invalid\npacket 61");
    ticks(30);
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(HiveDetectionTest, HidesTheAnswerAndNothingElse) {
    loadClient();
    join();
    say("You are connected to nothing");
    ticks(21);
    say("You are connected to the player's server name x", 0, "123");
    say("You are connected to a system", 6);
    say("Unknown command: connection");
    say("You are connected to server name ");
    say("You are connected to server name");
    reply("SKY-DUOS7");
    say("Unknown command: q");
    EXPECT_THAT(chat(), ElementsAre("You are connected to nothing", "You are connected to the player's server name x",
                                    "You are connected to a system", "You are connected to server type x",
                                    "You are connected to region EU", "Unknown command: q"))
        << "nobody had asked; a player's; of the system; the fifth and sixth; nobody asks any more";
}

} // namespace
} // namespace velmor::test
