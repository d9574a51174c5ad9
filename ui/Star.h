#pragma once

#include "core/host/Geometry.h"

/// A star of five points, `size` units from its centre to its upper tip, into the batch of triangles that is open.
/// Render thread, within a pass (see RenderFrame.h).
namespace velmor {

void drawStarOutline(Vec2 center, float size, const Color& color);
void fillStar(Vec2 center, float size, const Color& color);

} // namespace velmor
