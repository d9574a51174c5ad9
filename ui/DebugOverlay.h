#pragma once

namespace velmor {

class LocalPlayer;

/// The text overlay of the key F3: two blocks of lines on the left, and the world's axes in the middle of the window.
/// Render thread, within the top layer's pass.
void renderDebugOverlay(const LocalPlayer& player);

} // namespace velmor
