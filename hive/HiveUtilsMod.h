#pragma once

#include "hive/LobbyCountdown.h"
#include "hive/LobbyWatch.h"
#include "hive/QueueGames.h"
#include "hive/QueueRetry.h"
#include "modules/Module.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

class SetTitlePacket;

/// Plays TheHive's queue for the user: says gg when a match has ended and queues again, and looks for the players of
/// the dodge list in each lobby. What the server says of all this stays out of the chat.
///
/// Packets and ticks may come on two threads. What both touch has a lock of its own or is atomic.
class HiveUtilsMod final : public Module {
public:
    static constexpr std::string_view className = "HiveUtilsMod";

    HiveUtilsMod();

    /// With the game that would be queued for, where the module doesn't find out about that itself.
    [[nodiscard]] std::string_view getName() const override;
    [[nodiscard]] std::string_view getDisplayName() const override { return "HiveUtils"; }
    void onEnable() override;
    void onTick(GameMode* gameMode) override;
    void onRender(UiRenderContext* context) override;
    void onFrameEnd(UiRenderContext* context) override;
    void onPacketReceive(Packet* packet, bool* cancel) override;

    /// Queues the player, for the game he is in if `useDetected` and the settings want that, and else for the one of
    /// the settings. Works while the module is off as well, but then nobody looks for a refusal. On a thread of the
    /// game's; without a local player nothing goes out.
    void requeue(bool useDetected);

    bool autoGg{};
    bool hideInfo{};
    bool autoRequeue{};
    bool autoDodge{};
    EnumChoices ggMessage{this};
    /// A card instead of a new game.
    bool warn{};
    /// The list is of those without whom the user would rather not play.
    bool support{};
    enum DodgeMode : std::uint8_t { Delay, ActionBar, Both };
    EnumChoices dodgeMode{this};
    /// In ticks.
    std::int32_t dodgeDelay{5};
    bool detectGame{true};
    /// Ids are places in queueGames and queueTeamSizes.
    EnumChoices game{this};
    EnumChoices teamSize{this};

protected:
    void readOwn(const nlohmann::json& stored) override;
    void resetOwn() override;

private:
    [[nodiscard]] const QueueGame& chosenGame() const;
    void leaveOtherServer();
    void followScreen();
    void readTitle(const SetTitlePacket& title);
    /// Of one that the server says itself.
    void readLine(std::string_view line, bool* cancel);
    void requeueDetected();
    void requeueChosen();
    void sendQueueCommand(const std::string& command);
    void retryRefused();
    [[nodiscard]] bool isScanDue(std::int32_t ticks) const;

    const std::string infoStart_;
    /// getName() by game and team size.
    std::array<std::array<std::string, queueTeamSizes.size()>, queueGames.size()> names_;

    /// It was switched on on a thread that isn't the game's.
    std::atomic<bool> serverUnchecked_{};
    QueueRetry retry_;
    LobbyCountdown countdown_;
    LobbyWatch lobby_;
    std::atomic<bool> betweenLobbies_{};
    /// Since the last scan or command.
    std::atomic<std::int32_t> scanTicks_{};
};

} // namespace velmor
