#pragma once

namespace velmor {

/// Whether elements are on the screen at all: in play, with no screen over the world, or in the HUD editor.
[[nodiscard]] bool hudIsVisible();

/// The menu is open on the HUD editor's page.
[[nodiscard]] bool hudEditorIsOpen();

/// Some element may never have been placed: true for the first frame, and set by a config that says nothing, or nothing
/// of use, of an element. Through core/base/Relaxed.h.
extern bool hudNeedsPlacing;

/// Gives every element that was never placed its place of first use, if one may need it.
void placeHudElements();
/// Draws the elements that are on, each moved back into the window before.
void renderHudElements();

} // namespace velmor
