#include "ui/DebugOverlay.h"
#include "tests/ui/UiFixture.h"

#include <sstream>

namespace velmor {
namespace {

class DebugOverlayTest : public UiFixture {
protected:
    DebugOverlayTest() {
        game.enterWorld();
        game.player.state.position = {100.5F, 65.62F, -33.25F};
        game.level.name = "My World";
        game.level.time = 49'000;
        game.level.playerList.resize(3);
        client.fps = 144;
    }

    /// The lines of both blocks, one block behind the other.
    std::vector<std::string> lines() {
        renderDebugOverlay(game.player);
        std::vector<std::string> all;
        for (const DrawnText& text : takeTexts()) {
            EXPECT_EQ(text.place, (Vec2{2.5F, 61})) << "62, less the room above a line";
            EXPECT_TRUE(text.shadow);
            std::istringstream stream(text.text);
            for (std::string line; std::getline(stream, line);) {
                all.push_back(line);
            }
        }
        return all;
    }
    std::string line(const std::string& label) {
        for (const std::string& line : lines()) {
            if (line.rfind(label, 0) == 0) {
                return line.substr(label.size());
            }
        }
        return "none";
    }
};

TEST_F(DebugOverlayTest, AllLinesStandInTheirOrder) {
    game.connection.serverAddress = "play.example.net";
    game.peer.lastPing = 23;
    game.player.rotation = {-10, 90};
    game.inventory.selectedSlot = 2;
    game.inventory.slots[2].maximumDamage = 100;
    game.inventory.slots[2].damage = 30;
    game.level.hitResult.kind = HitKind::Block;
    const std::vector<std::string> wanted{"Version: unknown (144 fps)",
                                          "World: My World",
                                          "",
                                          "",
                                          "Server: play.example.net",
                                          "Ping: 23 ms",
                                          "Position: 100.50, 64.00, -33.25",
                                          "In the nether: 12.56, 64.00, -4.16",
                                          "Chunk: 6, -3",
                                          "In the chunk: 4, 14",
                                          "Yaw: 90.0, pitch: -10.0",
                                          "Facing: West (negative X)",
                                          "Day: 2",
                                          "Biome: plains",
                                          "Slime chunk: false",
                                          "Durability: 70 of 100",
                                          "Block: minecraft:oak_log"};
    EXPECT_EQ(lines(), wanted);
}

TEST_F(DebugOverlayTest, LinesComeAndGoWithWhatTheyTell) {
    game.inventory.slots[0].maximumDamage = 100;
    EXPECT_EQ(line("Server: "), "none");
    EXPECT_EQ(line("Ping: "), "none") << "not connected";
    EXPECT_EQ(line("Players: "), "3") << "a world of this machine";
    EXPECT_EQ(line("Durability: "), "none") << "as good as new";
    game.dimension.id = 1;
    EXPECT_EQ(line("In the overworld: "), "804.00, 64.00, -266.00");
    game.inventory.selectedSlot = -1;
    game.region.biomeIsLoaded = false;
    EXPECT_EQ(line("Biome: "), "");
}

TEST_F(DebugOverlayTest, AnActorIsNamedWhileItIsAlive) {
    const ActorTypeRecord type{"minecraft:wolf", "wolf"};
    StandInGame::Player wolf;
    wolf.nameTag = "Rex";
    wolf.typeRecord = &type;
    const EntityId entity = game.entities.create(5);
    game.entities.set(entity, ActorOwnerComponent{&wolf});
    game.level.hitResult.kind = HitKind::Actor;
    game.level.hitResult.entity = entity;
    EXPECT_EQ(line("Name: "), "Rex");
    EXPECT_EQ(line("Actor: "), "minecraft:wolf");
    game.entities.entities[5] = 5 | 1U << 18;
    EXPECT_EQ(line("Actor: "), "none") << "another one lives at its index now";
}

TEST_F(DebugOverlayTest, TheFacingChangesAtTheDiagonals) {
    struct Case {
        float yaw;
        const char* facing;
    };
    for (const auto& [yaw, facing] :
         {Case{135, "North"}, Case{134.9F, "West"}, Case{45, "West"}, Case{44.9F, "South"}, Case{-45, "South"},
          Case{-45.1F, "East"}, Case{-135, "East"}, Case{-135.1F, "North"}, Case{180, "North"}}) {
        game.player.rotation.yaw = yaw;
        EXPECT_EQ(line("Facing: ").substr(0, std::string(facing).size()), facing) << yaw;
    }
}

TEST_F(DebugOverlayTest, TheAxesTurnWithThePlayer) {
    struct Case {
        const char* name;
        Rotation rotation;
        Points tips;
    };
    for (const auto& [name, rotation, tips] : {
             Case{"south: x is to the left", {0, 0}, {{310, 180}, {320, 170}, {320, 180}}},
             Case{"down on the map, north up", {90, 180}, {{330, 180}, {320, 180}, {320, 190}}},
         }) {
        game.player.rotation = rotation;
        lines();
        const std::vector<DrawnBatch> axes = takeBatches();
        ASSERT_EQ(axes.size(), 3U);
        for (std::size_t i = 0; i < axes.size(); ++i) {
            EXPECT_EQ(axes[i].vertices[0].z, -10);
            EXPECT_TRUE(near(placesOf(axes[i].vertices), {{320, 180}, tips[i]})) << name << ", axis " << i;
        }
        EXPECT_EQ(axes[1].vertices[0].color, (Color{0, 1, 0, 1}));
    }
    game.player.rotation.yaw = std::numeric_limits<float>::quiet_NaN();
    game.player.state.position = {std::numeric_limits<float>::infinity(), 0, 0};
    lines();
    EXPECT_TRUE(takeBatches().empty());
}

} // namespace
} // namespace velmor
