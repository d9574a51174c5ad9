#pragma once

#include "modules/Module.h"
#include "modules/gameplay/input/ClickLimit.h"

#include <cstdint>
#include <string_view>

namespace velmor {

/// Drops clicks that come faster than the player wants to be able to click.
class CPSLimiter final : public Module {
public:
    static constexpr std::string_view className = "CPSLimiter";

    CPSLimiter();

    [[nodiscard]] std::string_view getName() const override { return "CPSLimiter"; }
    void onEnable() override;

    // Whether a click of now is to be dropped. For a module that is on, in play, on the input thread.

    [[nodiscard]] bool blocksLeft() { return limitLeft && left_.blocks(delayLeft); }
    [[nodiscard]] bool blocksRight() { return limitRight && right_.blocks(delayRight); }

    bool limitLeft{true};
    /// In milliseconds.
    std::int32_t delayLeft{18};
    bool limitRight{true};
    std::int32_t delayRight{18};

private:
    ClickLimit left_;
    ClickLimit right_;
};

} // namespace velmor
