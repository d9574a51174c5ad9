#include "ui/Projection.h"

#include "ui/RenderFrame.h"

namespace velmor {

Vec2 worldToScreen(const Vec3& position) {
    constexpr Vec2 notSeen{-1, -1};
    const Vec3& camera = renderFrame.cameraPos;
    const Vec3 p{position.x - camera.x, position.y - camera.y, position.z - camera.z};
    const float* const m = renderFrame.worldMatrix.m;
    const float* const v = renderFrame.viewMatrix.m;
    const float w = p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14];
    // Ahead of the camera is towards negative z. A point in the camera itself has no direction.
    if (!(w < 0)) {
        return notSeen;
    }
    const Vec2 middle{renderFrame.guiSizeForProjection.x / 2, renderFrame.guiSizeForProjection.y / 2};
    const float x = (p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12]) * middle.x / w * v[0];
    const float y = (p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13]) * middle.y / -w * v[5];
    return {middle.x - x, middle.y - y};
}

} // namespace velmor
