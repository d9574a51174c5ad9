#pragma once

/// The client's threads. Each runs code of the library, so the library goes only when all of them have ended.
///
///   main   loads with the library, brings the client up and ends
///   fps    counts frames once a second, until the client stops running
///   watch  waits for the wish to eject, has the client taken down on the game's own thread, waits until no thread of
///          the game is in the client's code any more, and goes as the last one, together with the library
namespace velmor {

/// From the library's constructor: nothing may be waited for.
void startMainThread();
void startWatchThread();
void startFpsThread();

/// On the main thread, as the last thing that it does: takes out a client that never came up. Returns only if the
/// process ends just now.
void leaveGame();

/// From the library's destructor, for a process that ends or drops the library with the client in it. After an eject
/// there is nothing to stop.
void stopThreads();

} // namespace velmor
