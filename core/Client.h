#pragma once

#include "core/base/TimeList.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

class GameClient;
class GameMain;
class GameMode;
struct GameOption;
class LocalPlayer;
struct GameApp;
struct GameRoot;
struct Notification;

/// What the whole client shares. One record, `client`, from load to unload.
///
/// Nothing of the game's that can go while the game runs is kept here, but for `gameMode`.
///
/// `pendingChat` and `notifications` have locks, and so have the lists of times. The other fields are plain values that
/// the game's threads read and write as they come; those which two threads really touch at once are read and written
/// through core/base/Relaxed.h.
struct Client {
    GameApp* gameApp{};
    GameMain* gameMain{};
    /// The game's client for sub-client 0.
    GameClient* gameClient{};
    /// Of the local player, from his last update; null whenever he was seen to be gone. May be that of a player who has
    /// gone since: good only as long as the player of the moment has the same.
    GameMode* gameMode{};
    /// What the loader knows the library by.
    void* moduleHandle{};

    std::vector<std::string> pendingChat;
    std::mutex pendingChatLock;

    bool silentEject{};
    /// Set once, never cleared.
    bool ejectRequested{};
    GameRoot* gameRoot{};

    /// Steady clock in nanoseconds at the local player's last update.
    std::int64_t lastTickMark{};
    /// Oldest first.
    std::vector<std::shared_ptr<Notification>> notifications;
    std::mutex notificationsLock;
    bool debugScreenShown{};
    bool hudScreenSeen{};
    bool worldRendered{};
    /// Time between the last two frames.
    float frameDeltaSeconds{};
    /// The frames of the last second.
    TimeList frameTimes;
    /// Frames of the last second; renewed once a second.
    std::int32_t fps{};
    /// The clicks of the last second.
    TimeList leftClicks;
    TimeList rightClicks;

    /// Raises a card. The caller may set its duration. Any thread.
    std::shared_ptr<Notification> notify(std::string title, std::string message, bool always);
};

extern Client client;

/// False from the moment in which the eject begins.
extern bool clientRunning;
/// Set when start-up is through: only then does input reach the client's screens.
extern bool inputReady;

/// Queues a line for the chat; shown at the local player's next update, or dropped in the next frame without one. Any
/// thread.
void addPendingChat(std::string text);
/// Shows what is queued. On the game's thread.
void flushPendingChat();
void dropPendingChat();

/// Asks the client to take itself out of the game. Returns at once. Any thread, at any time.
void askToEject(bool silent);
/// The same from the game's own thread, which gives the game its usual pace back.
void requestEject(bool silent);

/// The local player of this moment, null outside a world. The one way to him: it also keeps the record up to date.
LocalPlayer* readLocalPlayer();
/// An option of the game by its id, see core/host/GameOptions.h; null if the game has none. Good for the length of the
/// call in which it was asked for.
GameOption* findOption(std::int32_t id);
/// The player is in play and no screen is over the world.
bool isMouseGrabbed();

/// The client's clock in milliseconds, from a fixed start that means nothing.
std::int64_t steadyMillis();
/// At least `milliseconds` have gone by since `start`, a time of steadyMillis().
bool hasElapsed(std::int64_t start, std::int64_t milliseconds);

} // namespace velmor
