#pragma once

namespace velmor {

// The bar at the right edge of a page of cards: shows where `clickGuiInput.scroll` stands between 0 and `maxScroll`, in
// UI units, and lets the mouse drag it there. There is none for a `maxScroll` of 0.

/// Before the cards, which may lie under the bar: its clicks are not theirs.
void followScrollBar(float maxScroll);
/// After them. Into the batch of triangles that is open.
void drawScrollBar(float maxScroll);

} // namespace velmor
