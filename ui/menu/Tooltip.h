#pragma once

namespace velmor {

/// Draws the tooltip that was asked for in this frame, if any, beside the mouse. In a batch of its own; its text is
/// queued.
void drawTooltip();

} // namespace velmor
