#include "sandbox/world/Camera.h"

#include <gtest/gtest.h>

namespace sandbox {
namespace {

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
    EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

TEST(Camera, LooksWhereYawAndPitchSay) {
    struct Case {
        const char* name;
        float yaw;
        float pitch;
        Vec3 ahead;
        Vec3 right;
    };
    for (const Case& look :
         {Case{"straight", 0, 0, {0, 0, 1}, {-1, 0, 0}}, Case{"a quarter right", 90, 0, {-1, 0, 0}, {0, 0, -1}},
          Case{"back", 180, 0, {0, 0, -1}, {1, 0, 0}}, Case{"at the ground", 0, 90, {0, -1, 0}, {-1, 0, 0}}}) {
        SCOPED_TRACE(look.name);
        Camera camera;
        camera.yawDegrees = look.yaw;
        camera.pitchDegrees = look.pitch;
        expectNear(lookDirection(look.yaw, look.pitch), look.ahead);
        expectNear(transform(camera.view(), look.ahead), {0, 0, -1});
        expectNear(transform(camera.view(), look.right), {1, 0, 0});
        const Vec3 seen = transform(camera.worldProjection(2), look.ahead);
        EXPECT_NEAR(seen.x, 0, 1e-4F);
        EXPECT_NEAR(seen.y, 0, 1e-4F);
    }
}

} // namespace
} // namespace sandbox
