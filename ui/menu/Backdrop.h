#pragma once

namespace velmor {

class ClickGuiMod;

/// Moves the menu's opening on by one frame: its scale and the shades behind it.
void stepOpening(ClickGuiMod& menu);
/// Shades the whole window, darker towards its edges. In a batch of its own.
void drawBackdrop(const ClickGuiMod& menu);

} // namespace velmor
