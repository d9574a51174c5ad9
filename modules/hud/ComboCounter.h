#pragma once

#include "ui/TextModule.h"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace velmor {

/// Hits on one target in a row, without being hit in between.
class ComboCounter final : public TextModule {
public:
    static constexpr std::string_view className = "ComboCounter";

    ComboCounter();

    [[nodiscard]] std::string_view getName() const override { return "ComboCounter"; }
    void setDefaultPosition() override { placeFirst(Anchor::BottomRight, 225, 11.5F); }
    void render() override;
    void onEnable() override;
    void onAttack(Actor* target) override;
    void onPacketReceive(Packet* packet, bool* cancel) override;
    void onTick(GameMode* gameMode) override;

private:
    void appendValue(std::string& text) const override;

    // Attacks, packets, ticks and frames may each have a thread of their own.
    std::atomic<std::int32_t> combo_{};
    /// By steadyMillis().
    std::atomic<std::int64_t> lastHitTime_{};
    /// The runtime id of who was hit last.
    std::atomic<std::uint64_t> targetId_{};
    /// The server has yet to say that the last hit hurt.
    std::atomic<bool> awaitingHurt_{};
};

} // namespace velmor
