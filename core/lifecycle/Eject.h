#pragma once

namespace velmor {

/// Takes the client down while the game goes on: stores the settings, switches every module off, gives the game its
/// code back and says so in the chat. On the game's UI thread.
void eject();

/// What has to happen between eject() and the end of the library: waits until no thread of the game is in the client's
/// code, or on its way there or out of it, and then lets go of what such a thread could have needed. On a thread of the
/// client's own.
void leaveCode();

} // namespace velmor
