#include "core/host/BlockRegion.h"
#include "core/host/Packets.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/game/Game.h"
#include "sandbox/platform/GameClock.h"
#include "tests/client/ClientFixture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <gmock/gmock.h>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <thread>

namespace velmor::test {
namespace {

using nlohmann::json;
using sandbox::Block;
using testing::IsEmpty;

/// The window is 640 units wide and 360 high; the map's corner is at (427, 10) unless a test moves it. North is up: a
/// chunk's z grows downwards.
class MinimapTest : public ClientTest {
protected:
    static constexpr float left = 427;
    static constexpr float top = 10;

    /// In the middle of a chunk, high in the air, with the map on and no frame with it yet.
    void start(json settings, ChunkPosition chunk = {0, 0}) {
        settings.emplace("enabled", false);
        settings["keybind"] = 75;
        writeConfig({{"Minimap", std::move(settings)}});
        startInWorld();
        goTo(chunk);
    }
    void goTo(ChunkPosition chunk, float x = 8, float z = 8) {
        const auto place = [](std::int32_t corner, float inside) { return static_cast<float>(corner * 16) + inside; };
        run("set player.position " + json({place(chunk.x, x), 110, place(chunk.z, z)}).dump());
    }
    void toggle() { run("key 75 tap"); }
    /// Until every chunk of the spiral had its turn.
    void finish() { run("run 200"); }

    /// By name: what the game's store has.
    std::map<std::string, json> uploads() {
        std::map<std::string, json> found;
        const json answer = run("query textures");
        for (const json& texture : answer.at("textures")) {
            EXPECT_EQ(texture.at("size"), json({16, 16}));
            found[texture.at("name")] = texture;
        }
        return found;
    }
    std::string onlyNew(const std::map<std::string, json>& before) {
        std::string found;
        for (const auto& [name, texture] : uploads()) {
            found += before.count(name) == 0 ? name : "";
        }
        return found;
    }
    /// How often the pictures were uploaded that are there, each number once.
    std::set<int> uploadCounts() {
        std::set<int> counts;
        for (const auto& [name, texture] : uploads()) {
            counts.insert(texture.at("uploads").get<int>());
        }
        return counts;
    }
    /// The first upload of a fresh start is that of the player's own chunk.
    std::string ownTile() {
        toggle();
        run("run 1");
        const auto all = uploads();
        EXPECT_EQ(all.size(), 1U);
        return all.empty() ? "" : all.begin()->first;
    }

    /// What the last frame drew with that texture, or with `null` for none.
    std::vector<json> drawn(const json& texture) {
        std::vector<json> ops = clientOps();
        std::erase_if(ops, [&](const json& op) { return op.at("op") != "batch" || op.at("texture") != texture; });
        return ops;
    }
    std::vector<json> drawnTiles() {
        const auto known = uploads();
        std::vector<json> ops = clientOps();
        std::erase_if(ops, [&](const json& op) {
            return op.at("op") != "batch" || !op.at("texture").is_string() || known.count(op.at("texture")) == 0;
        });
        return ops;
    }

    static void place(BlockPosition block, Block kind) {
        sandbox::game().world->setBlock(block.x, block.y, block.z, kind);
    }
    static std::string changeOf(BlockPosition block) {
        return "packet 21 position=" + json({block.x, block.y, block.z}).dump();
    }
};

float number(const json& value) {
    return value.get<float>();
}

/// The rectangles of a batch of triangles, as (x0, y0, x1, y1).
std::vector<std::array<float, 4>> rectangles(const json& batch) {
    std::vector<std::array<float, 4>> found;
    const json& vertices = batch.at("vertices");
    for (std::size_t i = 0; i + 5 < vertices.size(); i += 6) {
        found.push_back(
            {number(vertices[i][0]), number(vertices[i + 2][1]), number(vertices[i + 1][0]), number(vertices[i][1])});
    }
    return found;
}

TEST_F(MinimapTest, AChunkAFrameIsSampledFromThePlayerOutwards) {
    start({});
    std::string name = ownTile();
    const std::string own = "_0_0";
    ASSERT_TRUE(name.ends_with(own)) << name;
    const std::string stem = name.substr(0, name.size() - own.size());
    for (const auto* const next : {"_1_0", "_1_1", "_0_1", "_-1_1", "_-1_0", "_-1_-1", "_0_-1", "_1_-1", "_2_-1"}) {
        const auto before = uploads();
        run("run 1");
        EXPECT_EQ(onlyNew(before), stem + next);
    }
    finish();
    EXPECT_EQ(uploads().size(), 57U) << "runs of up to 7";
    EXPECT_EQ(drawnTiles().size(), 25U) << "five by five stand in the window of the map";
    run("run 60");
    EXPECT_THAT(uploadCounts(), testing::ElementsAre(1));
    EXPECT_EQ(uploads().size(), 57U);
}

TEST_F(MinimapTest, EachBlockIsAPixelWithItsColor) {
    start({});
    const BlockPosition block{3, 100, 12};
    place(block, Block::Snow);
    place({4, 100, 12}, Block::Water);
    const std::string own = ownTile();
    const std::string hex = uploads().at(own).at("pixels");
    const auto pixel = [&](int x, int z) { return hex.substr(static_cast<std::size_t>(z * 16 + x) * 8, 8); };
    std::vector<MapColor> colors(256);
    const BlockPosition from{8, -64, 8};
    const BlockPosition to{8, 320, 8};
    game_sampleMapColors(sandbox::game().region.get(), 1, &from, &to, 16, 16, &colors);
    for (int i = 0; i < 256; ++i) {
        const Color& color = colors[static_cast<std::size_t>(i)].color;
        char wanted[9];
        std::snprintf(wanted, sizeof(wanted), "%02x%02x%02xff", static_cast<unsigned>(color.r * 255),
                      static_cast<unsigned>(color.g * 255), static_cast<unsigned>(color.b * 255));
        ASSERT_EQ(pixel(i % 16, i / 16), wanted) << i;
    }
    EXPECT_GE(pixel(3, 12), "e8") << "the snow's red";
    EXPECT_LE(pixel(4, 12), "60") << "the water's";
}

TEST_F(MinimapTest, AChangedChunkHasOneNewPictureAndIsNeverMissing) {
    start({});
    const std::string own = ownTile();
    finish();
    const json before = uploads().at(own).at("pixels");
    const BlockPosition block{3, 100, 12};
    place(block, Block::Snow);
    EXPECT_FALSE(drawn(own).empty());
    // The same change twice, one of a chunk without a picture, and those that lead to the ends of the world.
    play(changeOf(block) + "\n" + changeOf(block) + "\n" + changeOf({9999, 64, 9999}) + "\n" +
         changeOf({30000000, 64, -30000000}) + "\n" + changeOf({-2147483648, 0, 2147483647}) + "\npacket 22");
    for (int i = 0; i < 5; ++i) {
        run("run 1");
        EXPECT_EQ(drawn(own).size(), 1U) << "frame " << i;
        EXPECT_EQ(uploads().at(own).at("uploads"), 2) << "frame " << i;
    }
    EXPECT_NE(uploads().at(own).at("pixels"), before);
    EXPECT_EQ(uploads().size(), 57U);

    // A block that the player breaks himself.
    const int height = sandbox::game().world->surfaceHeight(8, 8) - 1;
    play("aim block 8 " + std::to_string(height) + " 8 1\nrun 1\nmouse click 1\nrun 1");
    EXPECT_EQ(uploads().at(own).at("uploads"), 3);

    // More changes than anybody keeps: all are sampled anew, one a frame.
    for (int i = 0; i < 5000; ++i) {
        run(changeOf({i * 16, 64, -i * 16}));
    }
    finish();
    EXPECT_EQ(uploads().at(own).at("uploads"), 4);
    EXPECT_EQ(drawn(own).size(), 1U);
}

TEST_F(MinimapTest, WhatIsMoreThanEightChunksAwayGoesAndWhatIsNearerStays) {
    start({});
    const std::string own = ownTile();
    finish();
    const auto before = uploads();
    const auto lost = [&] {
        std::set<std::string> names;
        const auto now = uploads();
        for (const auto& [name, texture] : before) {
            if (now.count(name) == 0) {
                names.insert(name.substr(name.find('_', 7)));
            }
        }
        return names;
    };
    goTo({5, 0});
    run("run 1");
    EXPECT_THAT(lost(), IsEmpty());
    goTo({6, 0});
    run("run 1");
    // (-2, 3) is the root of 73 away, which counts as 8.
    EXPECT_EQ(lost(), (std::set<std::string>{"_-3_-3", "_-3_-2", "_-3_-1", "_-3_0", "_-3_1", "_-3_2", "_-3_3"}));
    goTo({0, 0});
    run("run 1");
    EXPECT_EQ(drawn(own).size(), 1U) << "shown at once";
    EXPECT_EQ(uploads().at(own).at("uploads"), 1);
    goTo({-1000, 2000});
    run("run 1");
    EXPECT_EQ(uploads().size(), 1U);
}

TEST_F(MinimapTest, TheLargestRadiusComesToRestToo) {
    start({{"Radius", 99}, {"Size", 1e9}});
    toggle();
    run("run 260");
    EXPECT_THAT(uploadCounts(), testing::ElementsAre(1));
    EXPECT_EQ(uploads().size(), 180U) << "what the spiral reaches and is kept";
    const json background = drawn("textures/map/map_background").at(0).at("vertices");
    EXPECT_FLOAT_EQ(number(background[1][0]) - number(background[0][0]), 196 * 1.09375F);
}

TEST_F(MinimapTest, TilesAreCutAtTheEdgeAndKeepTheirTexels) {
    start({{"Radius", 1}});
    toggle();
    finish();
    goTo({0, 0}, 4, 12);
    run("run 1");
    const float tile = 128.0F / 3;
    const float originX = left + 64 - tile / 4;
    const float originY = top + 64 - tile * 3 / 4;
    float area = 0;
    std::map<std::string, int> cut;
    for (const json& op : drawnTiles()) {
        const json& v = op.at("vertices");
        ASSERT_EQ(op.at("primitive"), 1);
        ASSERT_EQ(v.size(), 4U);
        const float x0 = number(v[3][0]);
        const float y0 = number(v[3][1]);
        const float x1 = number(v[1][0]);
        const float y1 = number(v[1][1]);
        area += (x1 - x0) * (y1 - y0);
        EXPECT_TRUE(x0 >= left && y0 >= top && x1 <= left + 128 && y1 <= top + 128);
        // By the same rule at both ends of the quad: a texel lies where it would without the cut.
        const std::string name = op.at("texture");
        const auto chunkZ = static_cast<float>(std::stoi(name.substr(name.rfind('_') + 1)));
        const auto chunkX = static_cast<float>(std::stoi(name.substr(name.find('_', 8) + 1)));
        for (const json& corner : v) {
            EXPECT_NEAR(number(corner[7]), (number(corner[0]) - originX) / tile - chunkX, 1e-4F) << name;
            EXPECT_NEAR(number(corner[8]), (number(corner[1]) - originY) / tile - chunkZ, 1e-4F) << name;
        }
        cut[x0 == left ? "left" : x1 == left + 128 ? "right" : "whole"] += 1;
    }
    EXPECT_NEAR(area, 128 * 128, 0.1F) << "no gap and nothing twice";
    EXPECT_EQ(cut, (std::map<std::string, int>{{"left", 4}, {"right", 4}, {"whole", 8}}));
}

TEST_F(MinimapTest, BordersAndSlimeChunksLieOverTheTiles) {
    start({{"Radius", 1}, {"Size", 96.0}, {"Chunk borders", true}, {"Slime chunks", true}}, {-3, -1});
    toggle();
    // The card that tells of the switch has gone by then.
    run("run 400");
    const auto plain = drawn(nullptr);
    ASSERT_EQ(plain.size(), 2U);
    const auto borders = rectangles(plain[0]);
    EXPECT_EQ(borders.size(), 18U);
    EXPECT_EQ(plain[0].at("vertices")[0][3], 1) << "yellow";
    for (const auto& [x0, y0, x1, y1] : borders) {
        EXPECT_EQ(std::min(x1 - x0, y1 - y0), 1);
        EXPECT_EQ(std::max(x1 - x0, y1 - y0), 32);
        EXPECT_EQ(std::fmod(x0 - left, 32), 0);
        EXPECT_EQ(std::fmod(y0 - top, 32), 0);
    }
    using Rect = std::array<float, 4>;
    const auto tileAt = [](float column, float row) {
        return Rect{left + column * 32 + 1, top + row * 32 + 1, left + column * 32 + 32, top + row * 32 + 32};
    };
    // Those chunks are (-3, -2), (-4, -1) and (-3, -1).
    EXPECT_THAT(rectangles(plain[1]), testing::UnorderedElementsAre(tileAt(1, 0), tileAt(0, 1), tileAt(1, 1)));
    EXPECT_EQ(plain[1].at("vertices")[0][6], 0.5);
}

TEST_F(MinimapTest, ThePlayersSignPointsWhereHeLooks) {
    start({{"Icon size", 20.0}});
    toggle();
    const struct {
        const char* look;
        Vec2 tip;
    } rows[] = {{"[0,0]", {0, 10}}, {"[0,90]", {-10, 0}}, {"[80,180]", {0, -10}}, {"[0,-90]", {10, 0}}};
    for (const auto& row : rows) {
        play(std::string("set player.rotation ") + row.look + "\nrun 1");
        const auto signs = drawn("textures/map/map_icons");
        ASSERT_EQ(signs.size(), 1U);
        const json& m = signs[0].at("matrix");
        // The sign's tip is at (0, -10).
        EXPECT_NEAR(number(m[4]) * -10 + number(m[12]), left + 64 + row.tip.x, 1e-3F) << row.look;
        EXPECT_NEAR(number(m[5]) * -10 + number(m[13]), top + 64 + row.tip.y, 1e-3F) << row.look;
        for (const json& vertex : signs[0].at("vertices")) {
            EXPECT_EQ(std::abs(number(vertex[0])), 10);
            EXPECT_EQ(number(vertex[7]), number(vertex[0]) > 0 ? 0.25F : 0);
            EXPECT_EQ(number(vertex[8]), number(vertex[1]) > 0 ? 0.25F : 0);
        }
    }
}

TEST_F(MinimapTest, NothingIsLeftBehind) {
    const struct {
        const char* what;
        std::string commands;
        std::size_t left;
    } rows[] = {
        {"the world is left", "world leave\nrun 1", 0},
        {"another dimension", "dimension 1\nrun 1", 1},
        {"the same dimension anew", "dimension 0\nrun 1", 1},
        {"another world within a frame", "dimension 1\nrun 20\nworld leave\nworld enter\nrun 1", 1},
        {"switched off", "key 75 tap\nrun 1", 0},
        {"switched off and on", "key 75 tap\nkey 75 tap\nrun 1", 1},
        {"switched off with the interface hidden", "set options.444 true\nkey 75 tap\nrun 1", 0},
        {"a config without it", "chat .config load plain\nrun 1", 0},
        {"an eject", "key 35 tap\nclient wait", 0},
        {"switched off and ejected within a frame", "key 75 tap\nkey 35 tap\nclient wait", 0},
        {"an eject behind the world's back", "world leave\nkey 35 tap\nclient wait", 0},
    };
    for (const auto& row : rows) {
        start({{"enabled", true}});
        writeFile(root() / "Configs" / "plain.conf", "{}");
        finish();
        EXPECT_EQ(uploads().size(), 57U) << row.what;
        play(row.commands);
        EXPECT_EQ(uploads().size(), row.left) << row.what;
        if (codeState().at("text") == false) {
            eject();
        }
        EXPECT_THAT(uploads(), IsEmpty()) << row.what;
        runner_.execute("world leave");
        run("set options.444 false");
    }
}

TEST_F(MinimapTest, ClearIsAButton) {
    start({{"enabled", true}});
    finish();
    writeFile(root() / "Configs" / "cleared.conf", json({{"Minimap", {{"enabled", true}, {"Clear", true}}}}).dump());
    play("chat .config load cleared\nrun 1");
    EXPECT_THAT(uploads(), IsEmpty());
    run("run 3");
    EXPECT_EQ(uploads().size(), 3U);
    play("chat .config save\nrun 1");
    EXPECT_EQ(json::parse(file("Configs/cleared.conf")).at("Minimap").at("Clear"), false);
}

TEST_F(MinimapTest, OnlyLoadedChunksAreShownAndTheOthersHaveTheirTurnLater) {
    start({});
    run("set dimension.loadedChunks -1");
    toggle();
    run("run 5");
    EXPECT_THAT(uploads(), IsEmpty());
    EXPECT_EQ(drawn("textures/map/map_background").size(), 1U);
    EXPECT_EQ(drawn("textures/map/map_icons").size(), 1U);
    play("set dimension.loadedChunks 1\nrun 9");
    EXPECT_EQ(uploads().size(), 9U) << "none of the frames was lost on a chunk that isn't there";
    run("run 60");
    EXPECT_EQ(uploads().size(), 9U);
    play("set dimension.loadedChunks 16\nrun 1");
    EXPECT_EQ(uploads().size(), 10U);

    // Columns of air have no colour, and hold up nobody: off the island there is nothing but air.
    play("dimension 2");
    goTo({8, 0});
    run("run 300");
    const auto shown = uploads();
    EXPECT_TRUE(!shown.empty() && shown.size() < 57) << shown.size();
    place({8 * 16 + 100, 100, 8}, Block::Stone);
    goTo({14, 0});
    run("run 120");
    EXPECT_EQ(onlyNew(shown), "velmor_map_14_0");
}

TEST_F(MinimapTest, PlacesThatAreNoneHurtNothing) {
    start({});
    toggle();
    finish();
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    Vec3& position = sandbox::game().player()->state.position;
    const Vec3 before = position;
    const auto count = uploads().size();
    for (const Vec3& nowhere :
         {Vec3{none, 110, 8}, Vec3{8, 110, none}, Vec3{std::numeric_limits<float>::infinity(), 0, 0}}) {
        position = nowhere;
        run("run 1 1");
        EXPECT_EQ(drawn("textures/map/map_background").size(), 1U);
        EXPECT_THAT(drawnTiles(), IsEmpty());
    }
    position = before;
    run("run 1 1");
    EXPECT_EQ(drawnTiles().size(), 25U);
    EXPECT_EQ(uploads().size(), count);
    position = {2.1e9F, 110, -2.1e9F};
    run("run 1 1");
    position = {1.99e9F, 110, -1.99e9F};
    run("run 8 1");
}

TEST_F(MinimapTest, OtherThreadsChangeBlocksAndSwitchTheMap) {
    start({});
    toggle();
    run("run 20");
    std::atomic<bool> isOver{};
    std::optional<sandbox::clock::OwnThreads> ofTheGame(std::in_place);
    std::thread network([&] {
        std::shared_ptr<Packet> packet;
        game_createPacket(&packet, UpdateBlockPacket::id);
        auto& position = static_cast<UpdateBlockPacket&>(*packet).position;
        for (std::int32_t i = 0; !isOver; ++i) {
            position = {i % 3 == 0 ? 30'000'000 : i % 64, 64, i % 5 == 0 ? -30'000'000 : i % 48};
            sandbox::game().receive(packet);
        }
    });
    ofTheGame.reset();
    run("run 300");
    isOver = true;
    network.join();
    finish();
    EXPECT_EQ(uploads().size(), 57U);

    const auto toggleElsewhere = [] {
        std::thread([] {
            game_keyEvent(75, true);
            game_keyEvent(75, false);
        }).join();
    };
    toggleElsewhere();
    EXPECT_EQ(uploads().size(), 57U) << "the store is the frame's thread's";
    run("run 1");
    EXPECT_THAT(uploads(), IsEmpty());
    toggleElsewhere();
    run("run 4");
    EXPECT_EQ(uploads().size(), 4U);
    toggleElsewhere();
    toggleElsewhere();
    run("run 2");
    EXPECT_EQ(uploads().size(), 1U) << "what was there is let go first";
    toggleElsewhere();
    play("set options.444 true\nrun 1");
    EXPECT_THAT(uploads(), IsEmpty());
}

} // namespace
} // namespace velmor::test
