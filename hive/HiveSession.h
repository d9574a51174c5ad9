#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace velmor {

class Packet;

/// Whether the game is connected to TheHive right now.
[[nodiscard]] bool isOnTheHive();

/// In which of TheHive's games the player stands. The server tells on demand: it is asked in the player's name some
/// time after he came or went elsewhere, and its answer is kept out of the chat.
///
/// No module is needed for it. The steps are called by the core's detours, on the game's threads; the rest may be
/// called on any thread.
class HiveSession {
public:
    /// After each tick of the game and of the modules.
    void onDetectionTick();
    /// Behind the modules, whose word on `cancel` stands.
    void onDetectionPacket(const Packet& packet, bool* cancel);
    /// In each frame without a local player, and before a connection: forgets.
    void onDetectionFrame();
    /// When the client has come up, on its own thread: the next tick asks at once.
    void onClientStarted();

    /// A name for the player to read, such as "SkyWars"; the code where the game has none. Empty where the code is.
    [[nodiscard]] std::string currentGame() const;
    /// What the server queues a player for the same game by, such as "sky-duos". Empty in a hub, a replay or the
    /// arcade, and before it was told.
    [[nodiscard]] std::string currentGameCode() const;

private:
    [[nodiscard]] bool isDue();
    void askAgainLater();
    void readReply(std::string_view message, bool* cancel);
    void readServerName(std::string_view name);

    std::atomic<bool> justStarted_{};

    mutable std::mutex lock_;
    /// The tick has seen the player in this world.
    bool joined_{};
    /// The server is to be asked when the countdown ends.
    bool detectPending_{};
    /// In ticks. Stands still away from the server.
    std::int32_t detectCountdown_{};
    /// It was asked, and lines of its answer may come.
    bool awaitingReply_{};
    std::int32_t replyCount_{};
    std::string currentGameCode_;
    std::string currentGame_;
};

/// The process's one.
[[nodiscard]] HiveSession& hiveSession();

} // namespace velmor
