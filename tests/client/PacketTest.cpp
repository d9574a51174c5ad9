#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PacketTest : public ClientTest {
protected:
    /// What `query sent` tells of each packet, without those that were told before.
    std::vector<std::string> sent() {
        std::vector<std::string> packets;
        const nlohmann::json answer = run("query sent");
        for (const auto& packet : answer.at("packets")) {
            packets.push_back(packet.dump());
        }
        return packets;
    }

    std::vector<std::string> chat() { return run("query chat").at("lines"); }

    /// In a world with the combo on the screen, and a mob that the player has just hit.
    void startCombo() {
        writeConfig({{"ComboCounter", {{"enabled", true}}}});
        startInWorld();
        mob_ = run("spawn zombie 8.5 67.62 3.5").at("id");
        hit();
    }
    void hit() { run("attack " + std::to_string(mob_)); }
    std::string hurtPacket() const { return "packet 27 event=2 actorId=" + std::to_string(mob_); }

    std::string combo() {
        run("run 1");
        return clientTexts().empty() ? "" : clientTexts().front();
    }

    std::uint64_t mob_{};
};

TEST_F(PacketTest, APacketReachesTheModulesBeforeTheGame) {
    startCombo();
    EXPECT_EQ(combo(), "[Combo: 0]");
    run(hurtPacket());
    EXPECT_EQ(combo(), "[Combo: 1]");
    run(hurtPacket());
    EXPECT_EQ(combo(), "[Combo: 1]") << "nobody has hit in between";
    hit();
    for (const char* other : {"packet 27 event=3", "packet 27 event=2 actorId=18446744073709551615", "packet 27",
                              "packet 28 event=2", "packet 26"}) {
        run(other);
        EXPECT_EQ(combo(), "[Combo: 1]") << other;
    }
    run(hurtPacket());
    EXPECT_EQ(combo(), "[Combo: 2]");
}

TEST_F(PacketTest, WhatIsSaidLeavesAsATextAndComesBackAsALine) {
    startInWorld();
    (void)sent();
    run("chat .say .help  me");
    EXPECT_THAT(sent(), ElementsAre(R"({"id":9,"message":".help  me","sourceName":"Player","type":1,"xuid":""})"));
    EXPECT_THAT(chat(), ElementsAre("<Player> .help  me", "§aSent Message"));

    play("server play.example.net\nrun 2\nchat .clearchat\nchat .say to the server");
    EXPECT_THAT(sent(), ElementsAre(R"({"id":9,"message":"to the server","sourceName":"Player","type":1,"xuid":""})"));
    EXPECT_THAT(chat(), ElementsAre("§aSent Message")) << "a server answers in its own time";

    run("chat .say");
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(chat(), Contains("§c§lUsage: §r.say <message>"));
}

TEST_F(PacketTest, NoFieldOfAPacketHurts) {
    startCombo();
    const std::string huge(70'000, 'x');
    const struct {
        const char* what;
        std::string packet;
        std::size_t lines;
    } rows[] = {
        {"nothing in it", "packet 9", 1},
        {"a type that nobody knows", R"(packet 9 type=255 message="a")", 1},
        {"more than fits in a line", "packet 9 message=\"" + huge + "\" sourceName=\"" + huge + "\"", 0},
        {"zeros and codes", R"(packet 9 message="a\u0000b§§k{}%s")", 1},
        {"what looks like a command", R"(packet 9 message=".eject" sourceName="Player")", 1},
        {"no actor", "packet 27 event=2 actorId=0", 0},
        {"no event", "packet 27 event=255 actorId=" + std::to_string(mob_), 0},
        {"a command from the server", R"(packet 77 command="/op" playerId=-9223372036854775808 version=-1)", 0},
        {"an identifier that is in no list", R"(packet 93 identifier="short")", 0},
        {"the last id", "packet 125 anything=null", 0},
    };
    for (const auto& row : rows) {
        const std::size_t before = chat().size();
        run(row.packet);
        EXPECT_EQ(chat().size(), before + row.lines) << row.what;
    }
    run("run 30");
    EXPECT_EQ(codeState().at("text"), false) << "the client is still there";
    run(hurtPacket());
    EXPECT_EQ(combo(), "[Combo: 1]");
}

} // namespace
} // namespace velmor::test
