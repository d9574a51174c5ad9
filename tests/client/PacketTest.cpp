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

TEST_F(PacketTest, WhatIsNotUtf8GoesByWithEveryModuleOn) {
    startInWorld();
    eject();
    nlohmann::json modules = config();
    for (auto& module : modules) {
        if (module.is_object() && module.contains("enabled")) {
            module["enabled"] = true;
        }
    }
    writeConfig(modules);
    startInWorld();
    const auto hex = [](const std::string& bytes) {
        constexpr char digits[] = "0123456789ABCDEF";
        std::string text = "hex:";
        for (const char byte : bytes) {
            text += {digits[static_cast<unsigned char>(byte) >> 4], digits[byte & 0xF]};
        }
        return text;
    };
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"never in UTF-8", "\xFF\xFE"},
        {"only continuations", "\x80\xBF\x80"},
        {"cut short", "\xF0\x9F\x98"},
        {"a code without its letter", "\xC2\xA7"},
        {"half a code", "a\xC2"},
        {"too long a form", "\xC0\x80\xE0\x80\x80"},
        {"a surrogate", "\xED\xA0\x80"},
        {"behind the last character", "\xF4\x90\x80\x80"},
        {"zeros", "\0a\0\0"s},
        {"much of it", std::string(300'000, '\xFF')},
        {"continuations", std::string(300'000, '\x80')},
        {"a zero behind much", std::string(300'000, 'x') + '\0'},
    };
    for (const auto& row : rows) {
        const std::string field = hex(row.bytes);
        play("packet 9 message=" + field + " sourceName=" + field + "\npacket 77 command=" + field +
             "\npacket 93 identifier=" + field + "\nrun 2\nquery frame\nquery chat");
        EXPECT_EQ(run("query view").at("lastPacketHandled"), 93) << row.what;
        for (const char* command : {"", ".nick ", ".texthotkey set k ", ".say "}) {
            run("chat " + (command + row.bytes));
        }
        run("key 75 tap"); // sends what was set
        (void)sent();
    }
    eject();
    EXPECT_EQ(config().at("Nick").at("enabled"), true);
    startInWorld();
    EXPECT_EQ(codeState().at("text"), false) << "the client has come back";
}

} // namespace
} // namespace velmor::test
