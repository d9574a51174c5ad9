#pragma once

#include <cstdint>

/// The menu's page on which the elements of the screen are dragged into place; the window gives way to the game for
/// it. An element has its new place at once, there is nothing to confirm. Elements take a click before the page's own
/// button does, and of two elements the first in the modules' order.
namespace velmor {

/// The page's whole frame. Render thread.
void renderHudEditor();

// The mouse while the page is open, between two frames; `x` and `y` in window pixels, buttons as the game numbers
// them.

void editorMouseDown(std::int32_t button, std::int32_t x, std::int32_t y);
void editorMouseMove(std::int32_t x, std::int32_t y);
void editorMouseUp(std::int32_t button);

void editorKey(std::int32_t key, bool pressed);

} // namespace velmor
