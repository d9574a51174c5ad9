#pragma once

namespace velmor {

/// The bar at the page's right edge: shows where `clickGuiInput.scroll` stands between 0 and `maxScroll`, in UI units,
/// and lets the mouse drag it there. Into the batch of triangles that is open.
void drawScrollBar(float maxScroll);
/// In place of drawScrollBar() on a page that has nothing to scroll now: lets go of the bar.
void endScrollDrag();

} // namespace velmor
