#pragma once

#include "core/host/Geometry.h"

/// Lines of some width, into the batch of triangles that is open. Render thread, within a pass (see RenderFrame.h).
namespace velmor {

/// In the present colour, seen from one side. A segment without a length draws nothing.
void strokeSegment(Vec2 a, Vec2 b, float halfWidth);
/// Seen from both sides.
void drawLine(Vec2 a, Vec2 b, float halfWidth, const Color& color);

} // namespace velmor
