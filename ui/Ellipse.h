#pragma once

#include "core/host/Geometry.h"

/// Ellipses, walked by `stepDegrees` from the right onwards, into the batch of triangles that is open. Render thread,
/// within a pass (see RenderFrame.h).
namespace velmor {

void drawEllipseOutline(Vec2 center, Vec2 radii, const Color& color, float stepDegrees, float halfWidth);
void fillEllipse(Vec2 center, Vec2 radii, const Color& color, float stepDegrees);

} // namespace velmor
