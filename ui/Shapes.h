#pragma once

#include "core/host/Geometry.h"
#include "ui/Batch.h"

#include <cstdint>

/// Rectangles and triangles. Positions and sizes are in UI units. Render thread, within a pass (see RenderFrame.h).
namespace velmor {

// Into the batch of triangles that is open.

/// `alpha` takes the place of the colour's own.
void fillRectVerts(const RectF& rect, const Color& color, float alpha);
void fillRectGradient4(const RectF& rect, const Color& topLeft, const Color& topRight, const Color& bottomLeft,
                       const Color& bottomRight);
void fillRectGradient2(const RectF& rect, const Color& top, const Color& bottom);
void fillTriangle(Vec2 a, Vec2 b, Vec2 c, const Color& color);

/// Into the batch of quads that is open, in the present colour.
void quadVerts(const RectF& rect);

/// In a batch of its own. Tints through the shader colour, which keeps that colour.
void drawTintedQuad(const RectF& rect, const Color& color);

} // namespace velmor
