#pragma once

/// The client's threads. Each runs code of the library, so the library goes only when all of them have ended.
///
///   main   loads with the library, brings the client up and ends
///   hooks  makes the hooks while the main thread builds the rest, and ends
///   fps    counts frames once a second, until the client stops running
///   watch  waits for the wish to eject, has the client taken down on the game's own thread, waits until no thread of
///          the game is in the client's code any more, and goes as the last one, together with the library
///
/// Besides there is one for each request of hive/StatsRequests.h, of a few seconds; the eject ends and awaits them.
///
/// The client has a share of its own in the library. Whoever loaded it may close it at any time: it stays until it was
/// ejected (or the process ends), and with whoever hasn't closed it his share is taken along.
namespace velmor {

/// From the library's constructor: nothing may be waited for.
void startMainThread();

// Each is false if the system has no thread left.

[[nodiscard]] bool startHookThread();
[[nodiscard]] bool startWatchThread();
[[nodiscard]] bool startFpsThread();

/// Waits until the hooks are made; on the main thread.
void awaitHooks();

/// On the main thread, as the last thing that it does, if there is no watch thread: takes out a client that doesn't
/// come up. Returns only if the process ends just now.
void leaveGame();

/// From the library's destructor, for a process that ends with the client in it. After an eject there is nothing to
/// stop.
void stopThreads();

} // namespace velmor
