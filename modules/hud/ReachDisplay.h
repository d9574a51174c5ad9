#pragma once

#include "ui/TextModule.h"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace velmor {

/// How far away the last hit met its target.
class ReachDisplay final : public TextModule {
public:
    static constexpr std::string_view className = "ReachDisplay";

    ReachDisplay();

    [[nodiscard]] std::string_view getName() const override { return "ReachDisplay"; }
    void setDefaultPosition() override { placeFirst(Anchor::BottomLeft, 2, 11.5F); }
    void render() override;
    void onTick(GameMode* gameMode) override;

private:
    void appendValue(std::string& text) const override;

    // Written in ticks, read in frames.
    /// In blocks; 0 when there is nothing to show.
    std::atomic<float> reach_{};
    /// Ticks since then.
    std::atomic<std::int32_t> age_{};
    /// The attack button has been held since the last hit: a press counts once.
    bool armed_{};
    const std::string attack_;
};

} // namespace velmor
