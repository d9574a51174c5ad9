#include "sandbox/world/World.h"
#include "sandbox/world/Camera.h"
#include "sandbox/world/WorldMesh.h"

#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <string>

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
    EXPECT_NE(blocksAlong(forwards, -96, 96), blocksAlong(World(7, 1), -96, 96));
    EXPECT_EQ(forwards.blockAt(0, -1, 0), Block::Air);
    EXPECT_EQ(forwards.blockAt(0, 0, 0), Block::Bedrock);
    EXPECT_EQ(forwards.blockAt(0, worldHeight, 0), Block::Air);
}

TEST(World, RaycastFindsWhatAStepByStepLookFinds) {
    const World world{7};
    // Where the land is steepest, so that looks end at sides as well.
    int steepX = 0;
    int steepest = 0;
    for (int x = -300; x < 300; ++x) {
        const int rise = std::abs(world.surfaceHeight(x + 6, 0) - world.surfaceHeight(x, 0));
        if (rise > steepest) {
            steepest = rise;
            steepX = x;
        }
    }
    const Vec3 from{static_cast<float>(steepX) + 0.3F, static_cast<float>(world.surfaceHeight(steepX, 0)) + 1.2F, 0.7F};
    std::set<BlockFace> faces;
    for (int turn = 0; turn < 360; turn += 7) {
        SCOPED_TRACE(turn);
        const Vec3 direction = lookDirection(static_cast<float>(turn), static_cast<float>(turn % 60) - 10);
        const auto along = [&](float distance) {
            return Vec3{from.x + direction.x * distance, from.y + direction.y * distance,
                        from.z + direction.z * distance};
        };
        const auto blockOf = [](Vec3 place) {
            return velmor::BlockPosition{static_cast<int>(std::floor(place.x)), static_cast<int>(std::floor(place.y)),
                                         static_cast<int>(std::floor(place.z))};
        };
        const auto hit = world.raycast(from, {direction.x * 3, direction.y * 3, direction.z * 3}, 40);
        float distance = 0;
        const auto isThrough = [&](const velmor::BlockPosition& at) {
            const Block block = world.blockAt(at.x, at.y, at.z);
            return block == Block::Air || isFluid(block);
        };
        while (distance < 40 && isThrough(blockOf(along(distance)))) {
            distance += 0.002F;
        }
        ASSERT_EQ(hit.has_value(), distance < 40);
        if (!hit) {
            continue;
        }
        EXPECT_EQ(hit->block, blockOf(along(distance)));
        EXPECT_NEAR(hit->distance, distance, 0.01F);
        // The end of the ray lies on the face that was named.
        const Vec3 end = along(hit->distance);
        const std::array<float, 6> planes{end.y - hit->block.y,     end.y - hit->block.y - 1, end.z - hit->block.z,
                                          end.z - hit->block.z - 1, end.x - hit->block.x,     end.x - hit->block.x - 1};
        EXPECT_NEAR(planes.at(static_cast<std::size_t>(hit->face)), 0, 0.001F);
        faces.insert(hit->face);
    }
    EXPECT_GE(faces.size(), 5U) << "the looks were too much alike";
}

TEST(World, RaycastRefusesWhatIsNoRay) {
    const World world{7};
    constexpr float none = std::numeric_limits<float>::quiet_NaN();
    constexpr float endless = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(world.raycast({0, 60, 0}, {0, 0, 0}, 5));
    EXPECT_FALSE(world.raycast({none, 60, 0}, {0, -1, 0}, 5));
    EXPECT_FALSE(world.raycast({0, 60, 0}, {endless, 0, 0}, 5));
    EXPECT_FALSE(world.raycast({0, 60, 0}, {0, -1, 0}, none));
    EXPECT_FALSE(world.raycast({1e30F, 60, 0}, {0, -1, 0}, 5));
    EXPECT_FALSE(world.raycast({0, 200, 0}, {0, 1, 0}, endless));
}

TEST(WorldMesh, KeepsItsChunks) {
    const World world{7};
    WorldMesh mesh{world};
    DrawList list;
    mesh.append(list, {8, 60, 8}, 1);
    ASSERT_EQ(list.terrain.size(), 9U);
    EXPECT_EQ(list.terrain.front().corner, (Vec3{-8, -60, -8})) << "the chunk that the camera is in";
    DrawList next;
    mesh.append(next, {9, 61, 8}, 1);
    EXPECT_EQ(next.terrain.front().mesh, list.terrain.front().mesh);

    WorldMesh patient{world};
    DrawList first;
    patient.append(first, {8, 60, 8}, 1, 2);
    EXPECT_EQ(first.terrain.size(), 2U);
    DrawList hostile;
    patient.append(hostile, {std::numeric_limits<float>::quiet_NaN(), 0, 0}, 1);
    EXPECT_TRUE(hostile.terrain.empty());
}

} // namespace
} // namespace sandbox
