#pragma once

#include "modules/Module.h"
#include "modules/gameplay/input/ClickLimit.h"

#include <cstdint>
#include <string_view>

namespace velmor {

/// Drops the second click that a worn button makes of one.
class DCPrevent final : public Module {
public:
    static constexpr std::string_view className = "DCPrevent";

    DCPrevent();

    [[nodiscard]] std::string_view getName() const override { return "DCPrevent"; }
    void onEnable() override;

    // As those of CPSLimiter.

    [[nodiscard]] bool blocksLeft() { return left_.blocks(delay); }
    [[nodiscard]] bool blocksRight() { return right_.blocks(delay); }

    /// In milliseconds.
    std::int32_t delay{10};

private:
    ClickLimit left_;
    ClickLimit right_;
};

} // namespace velmor
