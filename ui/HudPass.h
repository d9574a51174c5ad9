#pragma once

namespace velmor {

/// Whether elements are on the screen at all: in play, with no screen over the world, or in the HUD editor.
[[nodiscard]] bool hudIsVisible();

/// Gives every element that was never placed its place of first use. Once, in the first frame.
void placeHudElements();
/// Draws the elements that are on, each moved back into the window before.
void renderHudElements();

} // namespace velmor
