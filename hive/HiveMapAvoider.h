#pragma once

#include "hive/HiveMaps.h"
#include "modules/EnumChoices.h"
#include "modules/Module.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace velmor {

/// Leaves a lobby of TheHive's in which a map is announced that the user doesn't want to play. If asked to, takes the
/// party along and queues again.
class HiveMapAvoider final : public Module {
public:
    static constexpr std::string_view className = "HiveMapAvoider";

    HiveMapAvoider();

    [[nodiscard]] std::string_view getName() const override { return "HiveMapAvoider"; }
    void onEnable() override;
    void onTick(GameMode* gameMode) override;
    void onPacketReceive(Packet* packet, bool* cancel) override;

    bool requeue{};
    /// In ticks.
    std::int32_t requeueDelay{20};
    /// These two choose whose maps are on the page. What is not on the page is not avoided.
    EnumChoices game{this};
    EnumChoices teamSize{this};
    /// In the order of hiveMaps().
    std::array<bool, hiveMapCount> avoided{};

private:
    [[nodiscard]] bool isOfGame(std::uint16_t games) const;
    [[nodiscard]] bool isShown(const HiveMap& map) const;
    /// Whether `line` names a map to avoid.
    [[nodiscard]] bool namesAvoided(std::string_view line) const;
    void callParty();
    void countDown();

    // Packets and ticks may come on two threads: read and written as relaxed atomics.

    /// The player is on his way to the hub, and the party is to follow.
    bool sentToHub_{};
    /// The party was called, and the countdown runs.
    bool requeuePending_{};
    /// In ticks. Stands still outside of the hub.
    std::int32_t requeueCountdown_{};
};

} // namespace velmor
