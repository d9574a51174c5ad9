#pragma once

namespace velmor {

/// Moves and draws the cards of `client.notifications`, the oldest at the bottom of the window's right edge and each
/// younger one above. Once a frame, on the render thread, over everything else. Texts that were queued before are
/// drawn first; those of the cards are left in the queue.
void renderNotifications();

} // namespace velmor
