#include "tests/client/ClientFixture.h"

#include <gmock/gmock.h>

namespace velmor::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class OverlayTest : public ClientTest {
protected:
    void start() {
        writeConfig({{"FPS", {{"enabled", true}}}});
        startInWorld();
    }
};

TEST_F(OverlayTest, ItsKeyPutsItInThePlaceOfTheElements) {
    start();
    EXPECT_THAT(shown(), HasSubstr("[FPS: "));
    run("key 114 tap");
    EXPECT_THAT(shown(), testing::AllOf(HasSubstr("1.21.44"), Not(HasSubstr("[FPS: "))));
    run("screen inventory_screen");
    EXPECT_EQ(shown(), "") << "a screen lies over the world";
    run("key 114 tap");
    run("screen close");
    EXPECT_THAT(shown(), HasSubstr("1.21.44")) << "on a screen the key is the screen's";
    run("key 114 tap");
    EXPECT_THAT(shown(), HasSubstr("[FPS: "));
}

TEST_F(OverlayTest, ItTellsWhatTheGameKnows) {
    start();
    run("key 114 tap");
    const std::string cow = run("spawn cow 3 70 3 nameTag=\"Bessy\"").at("id").dump();
    struct Case {
        std::string command;
        const char* line;
    };
    const std::vector<Case> cases{
        {"set level.name \"Home\"", "World: Home\n"},
        {"set level.players [\"Alex\",\"Kim\",\"Sam\"]", "Players: 3\n"},
        {"set player.rotation [12.5,135]", "Yaw: 135.0, pitch: 12.5\nFacing: North (negative Z)\n"},
        {"aim actor " + cow, "Name: Bessy\nActor: minecraft:cow\n"},
        {"give 0 iron_sword damage=50 maximumDamage=250", "Durability: 200 of 250\n"},
        {"server play.example.net 19132", "Server: play.example.net\nPing: 20 ms\n"},
    };
    for (const auto& [command, line] : cases) {
        EXPECT_THAT(shown(), Not(HasSubstr(line))) << command;
        run(command);
        EXPECT_THAT(shown(), HasSubstr(line)) << command;
    }
    EXPECT_THAT(shown(), Not(HasSubstr("Players: "))) << "only the host knows them";
}

} // namespace
} // namespace velmor::test
