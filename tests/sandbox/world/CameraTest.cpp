#include "sandbox/world/Camera.h"

#include <gtest/gtest.h>

namespace sandbox {
namespace {

TEST(Camera, LooksWhereYawAndPitchSay) {
    for (const auto& [yaw, pitch, ahead, right] : {std::tuple{0.0F, 0.0F, Vec3{0, 0, 1}, Vec3{-1, 0, 0}},
                                                   {90.0F, 0.0F, Vec3{-1, 0, 0}, Vec3{0, 0, -1}},
                                                   {0.0F, 90.0F, Vec3{0, -1, 0}, Vec3{-1, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << yaw << ", " << pitch);
        Camera camera;
        camera.yawDegrees = yaw;
        camera.pitchDegrees = pitch;
        const Vec3 direction = lookDirection(yaw, pitch);
        EXPECT_NEAR(direction.x * ahead.x + direction.y * ahead.y + direction.z * ahead.z, 1, 1e-4F);
        EXPECT_NEAR(transform(camera.view(), ahead).z, -1, 1e-4F);
        EXPECT_NEAR(transform(camera.view(), right).x, 1, 1e-4F);
    }
}

} // namespace
} // namespace sandbox
