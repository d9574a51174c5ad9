#pragma once

#include "core/host/Geometry.h"

/// The game draws without a scissor, so what crosses the page's upper or lower edge is drawn shorter, with a square end
/// there. Into the batch of triangles that is open.
namespace velmor {

/// Whether a rounded box is to be drawn at all: one that shows no more than its round corners is not.
[[nodiscard]] bool isOnPage(const RectF& box, float radius);
/// For what can't be cut, like text.
[[nodiscard]] bool isWhollyOnPage(const RectF& box);
/// The part of `box` that the mouse can be on; empty, with y1 below y0, for a box that is off the page.
[[nodiscard]] RectF partOnPage(const RectF& box);

// In the theme's smoothness and width of outlines. Nothing for a box that isn't on the page.

void drawBoxOnPage(const RectF& box, const Color& fill, const Color& outline, float radius);
/// Without an outline.
void drawPlainBoxOnPage(const RectF& box, const Color& fill, float radius);

} // namespace velmor
