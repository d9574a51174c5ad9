#include "sandbox/world/World.h"
#include "sandbox/world/Camera.h"
#include "sandbox/world/WorldMesh.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace sandbox {
namespace {

/// All blocks of a strip of land, so that two worlds can be compared.
std::string blocksAlong(const World& world, int fromX, int toX) {
    std::string blocks;
    for (int x = fromX; x < toX; ++x) {
        for (int y = 0; y < worldHeight; ++y) {
            blocks += static_cast<char>(world.blockAt(x, y, x / 3));
        }
    }
    return blocks;
}

TEST(World, IsTheSameFromTheSameSeedInWhateverOrderOneLooks) {
    const World forwards{7};
    const World backwards{7};
    // Makes the chunks of the second one from the far end.
    for (int x = 96; x >= -96; x -= chunkEdge) {
        (void)backwards.blockAt(x, 50, x / 3);
    }
    EXPECT_EQ(blocksAlong(forwards, -96, 96), blocksAlong(backwards, -96, 96));
    EXPECT_NE(blocksAlong(forwards, -96, 96), blocksAlong(World{8}, -96, 96));
}

TEST(World, RaycastFindsWhatAStepByStepLookFinds) {
    const World world{7};
    const Vec3 from{0.3F, static_cast<float>(world.surfaceHeight(0, 0)) + 1.2F, 0.7F};
    int hits = 0;
    for (int turn = 0; turn < 360; turn += 7) {
        SCOPED_TRACE(turn);
        const Vec3 direction = lookDirection(static_cast<float>(turn), static_cast<float>(turn % 60) - 10);
        const auto blockAt = [&](float distance) {
            return velmor::BlockPosition{static_cast<int>(std::floor(from.x + direction.x * distance)),
                                         static_cast<int>(std::floor(from.y + direction.y * distance)),
                                         static_cast<int>(std::floor(from.z + direction.z * distance))};
        };
        const auto isThrough = [&](const velmor::BlockPosition& at) {
            const Block block = world.blockAt(at.x, at.y, at.z);
            return block == Block::Air || isFluid(block);
        };
        float distance = 0;
        while (distance < 40 && isThrough(blockAt(distance))) {
            distance += 0.002F;
        }
        const auto hit = world.raycast(from, {direction.x * 3, direction.y * 3, direction.z * 3}, 40);
        ASSERT_EQ(hit.has_value(), distance < 40);
        if (hit) {
            EXPECT_EQ(hit->block, blockAt(distance));
            EXPECT_NEAR(hit->distance, distance, 0.01F);
            ++hits;
        }
    }
    EXPECT_GT(hits, 5);
}

TEST(World, OnlyWhatIsOpaqueHidesOnePlaceFromAnother) {
    World world{7};
    const velmor::Vec3 here{0.5F, 120.5F, 0.5F};
    const velmor::Vec3 there{8.5F, 124.5F, -7.5F};
    for (const auto& [block, isClear] : {std::pair{Block::Stone, false},
                                         {Block::OakLeaves, true},
                                         {Block::Water, true},
                                         {Block::ShortGrass, true},
                                         {Block::Air, true}}) {
        // Half way, and where the other one is himself.
        for (const velmor::BlockPosition& place : {velmor::BlockPosition{4, 122, -4}, {8, 124, -8}}) {
            world.setBlock(place.x, place.y, place.z, block);
            EXPECT_EQ(world.isClear(here, there), isClear) << blockName(block);
            EXPECT_EQ(world.isClear(there, here), isClear) << blockName(block);
            world.setBlock(place.x, place.y, place.z, Block::Air);
        }
    }
    EXPECT_TRUE(world.isClear(here, here));
    EXPECT_FALSE(world.isClear(here, {900, 120, 0})) << "too far";
}

TEST(World, AChangedBlockIsSeenAtOnceInEveryChunkThatShowsIt) {
    World world{7};
    WorldMesh mesh{world};
    const auto faces = [&](int budget) {
        DrawList list;
        mesh.append(list, {0, 0, 0}, 2, budget);
        std::map<std::pair<float, float>, std::size_t> counts;
        for (const TerrainOp& chunk : list.terrain) {
            counts[{chunk.corner.x / chunkEdge, chunk.corner.z / chunkEdge}] = chunk.mesh->solid.size() / 4;
        }
        return counts;
    };
    const auto before = faces(100);
    // In the corner of a chunk, under blocks on all sides: what is seen of the hole are the faces around it.
    const int y = 20;
    for (int x = 14; x <= 17; ++x) {
        for (int z = 4; z <= 6; ++z) {
            ASSERT_TRUE(isOpaque(world.blockAt(x, y, z)) && isOpaque(world.blockAt(15, y + z - 5, 5)));
        }
    }
    world.setBlock(15, y, 5, Block::Air);
    mesh.noteChange(15, 5);
    const auto after = faces(0);
    ASSERT_EQ(after.size(), before.size()) << "no chunk is missing";
    for (const auto& [chunk, count] : after) {
        const std::size_t more = chunk == std::pair(0.0F, 0.0F) ? 5 : chunk == std::pair(1.0F, 0.0F) ? 1 : 0;
        EXPECT_EQ(count, before.at(chunk) + more) << chunk.first << ", " << chunk.second;
    }
    world.setBlock(15, -1, 5, Block::Stone);
    world.setBlock(15, worldHeight, 5, Block::Stone);
    EXPECT_EQ(world.blockAt(15, worldHeight, 5), Block::Air);
}

TEST(World, NobodyLooksFromOrToNowhere) {
    const World world{7};
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    constexpr float endless = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(world.raycast({0, 60, 0}, {0, 0, 0}, 5));
    EXPECT_FALSE(world.raycast({none, 60, 0}, {0, -1, 0}, 5));
    EXPECT_FALSE(world.raycast({0, 60, 0}, {endless, 0, 0}, 5));
    EXPECT_FALSE(world.raycast({0, 60, 0}, {0, -1, 0}, none));
    EXPECT_FALSE(world.raycast({1e30F, 60, 0}, {0, -1, 0}, 5));
    EXPECT_FALSE(world.raycast({0, 200, 0}, {0, 1, 0}, endless));
    EXPECT_FALSE(world.isClear({0, 200, 0}, {none, 200, 0}));
    EXPECT_FALSE(world.isClear({0, 200, 0}, {0, endless, 0}));
    DrawList list;
    WorldMesh{world}.append(list, {none, 0, 0}, 1);
    EXPECT_TRUE(list.terrain.empty());
}

} // namespace
} // namespace sandbox
