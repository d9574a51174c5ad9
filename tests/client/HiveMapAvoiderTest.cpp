#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int bedWars = 2;
constexpr int deathrun = 5;
constexpr int ground = 9;

const std::string announcement = "§b§l» §r§e";

class HiveMapAvoiderTest : public ClientTest {
protected:
    /// On the server, with the module on. The game's maps are shown for the smallest team.
    void join(json settings) {
        writeConfig({{"HiveMapAvoider", on(std::move(settings))}});
        loadClient();
        play("set server.silent true\nserver geo.thehive.invalid\nrun 2");
        said();
    }
    void ticks(int count) { run("run " + std::to_string(count) + " 50"); }
    void announce(const std::string& message, int type = 6, const std::string& xuid = "") {
        run("packet 9 type=" + std::to_string(type) + " message=" + json(message).dump() +
            " xuid=" + json(xuid).dump());
    }
    /// What has gone to the server since the last question, but for the client's asking where it is.
    std::vector<std::string> said() {
        std::vector<std::string> commands;
        const json sent = run("query sent");
        for (const json& packet : sent.at("packets")) {
            if (packet.at("id") == 77 && packet.at("command") != "/connection") {
                commands.push_back(packet.at("command"));
            }
        }
        return commands;
    }
    bool avoids(const std::string& message, int type = 6, const std::string& xuid = "") {
        announce(message, type, xuid);
        const std::vector<std::string> commands = said();
        EXPECT_THAT(commands, testing::AnyOf(IsEmpty(), ElementsAre("/hub")));
        return !commands.empty();
    }
    std::vector<std::string> chat() { return run("query chat").at("lines"); }
    bool isOn() {
        run("chat .config save");
        return config().at("HiveMapAvoider").at("enabled");
    }
};

TEST_F(HiveMapAvoiderTest, LeavesWhereAShownMapThatIsOnIsAnnounced) {
    join({{"Game", deathrun}, {"TeamSize", 2}, {"Temple  ", true}, {"Village", true}, {"Cave ", true}});
    EXPECT_TRUE(avoids(announcement + "Temple§7 by many"));
    EXPECT_THAT(chat(), ElementsAre("[HiveMapAvoider]: Avoided map!", announcement + "Temple§7 by many"));
    EXPECT_TRUE(avoids(announcement + "Deathrun: Templed", 0)) << "inside a word";
    run("packet 9 type=6 message=hex:C2A762C2A76CC2BB20C2A772C2A765FFFE54656D706C65C2");
    EXPECT_THAT(said(), ElementsAre("/hub")) << "between cut characters";

    EXPECT_FALSE(avoids(announcement + "Village")) << "of another game";
    EXPECT_FALSE(avoids(announcement + "Cave"));
    EXPECT_FALSE(avoids(announcement + "Relic")) << "off";
    EXPECT_FALSE(avoids(announcement + "temple"));
    EXPECT_FALSE(avoids(announcement + "Temple", 6, "123")) << "a player's words";
    EXPECT_FALSE(avoids(announcement + "Temple", 1));
    EXPECT_FALSE(avoids("Temple " + announcement));
    EXPECT_FALSE(avoids(announcement.substr(0, 14)));
    EXPECT_FALSE(avoids(announcement + std::string(1 << 20, 'T')));
}

TEST_F(HiveMapAvoiderTest, ThePartyFollowsFromTheHub) {
    join({{"Requeue", true}, {"Requeue delay", 25}, {"Ivory", true}});
    announce(announcement + "Ivory");
    ticks(3);
    EXPECT_THAT(said(), ElementsAre("/hub")) << "not in the hub yet";
    run("give 9 parrot_pet_egg");
    ticks(3);
    EXPECT_THAT(said(), IsEmpty()) << "not in the hotbar";
    run("give 8 parrot_pet_egg");
    ticks(1);
    EXPECT_THAT(said(), ElementsAre("/p warp"));
    EXPECT_EQ(chat().back(), "[HiveMapAvoider]: Sent party to hub!");
    ticks(10);
    run("give 8 stick");
    ticks(50);
    run("give 8 parrot_pet_egg");
    ticks(15);
    EXPECT_THAT(said(), IsEmpty()) << "away from the hub the countdown stood still";
    ticks(1);
    EXPECT_THAT(said(), ElementsAre("/q "));
    ticks(100);
    EXPECT_THAT(said(), IsEmpty());
}

TEST_F(HiveMapAvoiderTest, WithoutRequeueItStaysInTheHub) {
    join({{"Game", bedWars}, {"Castle ", true}});
    announce(announcement + "Castle");
    run("give 0 pet_egg");
    ticks(40);
    EXPECT_THAT(said(), ElementsAre("/hub"));
}

TEST_F(HiveMapAvoiderTest, GoesOffElsewhere) {
    join({{"keybind", 71}});
    EXPECT_TRUE(isOn()) << "with no player there, when the config was loaded";
    play("server example.invalid\nrun 2");
    ticks(1);
    EXPECT_FALSE(isOn());
    play("key 71 tap\nrun 1");
    EXPECT_EQ(chat().back(), "[HiveMapAvoider]: §cHive only");
    EXPECT_FALSE(isOn());
}

TEST_F(HiveMapAvoiderTest, EachMapIsStoredUnderItsOwnName) {
    start({{"HiveMapAvoider", {{"Game", ground}, {"Gingerbread ", true}, {"Temple  ", true}}}});
    run("chat .config save");
    const json stored = config().at("HiveMapAvoider");
    // Beside the maps: enabled, favorite, keybind, Visible and four of the module's.
    EXPECT_EQ(stored.size(), 276 + 8);
    std::vector<std::string> namesOn;
    for (const auto& [name, value] : stored.items()) {
        if (value == true) {
            namesOn.push_back(name);
        }
    }
    EXPECT_THAT(namesOn, ElementsAre("Gingerbread ", "Temple  ", "Visible"));
}

} // namespace
} // namespace velmor::test
