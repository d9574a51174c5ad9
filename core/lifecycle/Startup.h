#pragma once

namespace velmor {

/// Brings the client up, from the folders to the running hooks, and returns. Runs on a thread of its own: the game goes
/// on meanwhile, and nothing of it is touched before it has started itself. A game without its root or its first client
/// is waited for like one that is still starting. A client that can't come up takes itself out; the log tells why.
void startClient();

} // namespace velmor
