#pragma once

#include "core/host/Geometry.h"

namespace velmor {

/// Where a point of the world is seen, in UI units; (-1, -1) for one behind the camera.
[[nodiscard]] Vec2 worldToScreen(const Vec3& position);

} // namespace velmor
