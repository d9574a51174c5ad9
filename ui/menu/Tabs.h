#pragma once

namespace velmor {

/// The tabs left of the page, and below them the button that copies the path of the client's folder. Into the batch of
/// triangles that is open.
void drawTabs();
/// True if it was clicked.
bool drawCopyPathButton();

} // namespace velmor
