#pragma once

#include "ui/TextModule.h"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace velmor {

/// The arrows that the player carries, of all kinds.
class ArrowsCount final : public TextModule {
public:
    static constexpr std::string_view className = "ArrowsCount";

    ArrowsCount();

    [[nodiscard]] std::string_view getName() const override { return "ArrowsCount"; }
    void setDefaultPosition() override { placeFirst(Anchor::TopLeft, 2, 115); }
    void onTick(GameMode* gameMode) override;

private:
    void appendValue(std::string& text) const override;

    std::int32_t ticks_{};
    /// Of the last count, which is on every second tick.
    std::atomic<std::int64_t> arrows_{};
};

} // namespace velmor
