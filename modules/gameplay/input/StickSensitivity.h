#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <cstdint>
#include <string_view>

namespace velmor {

/// A gamepad's sticks go further than they are pushed.
class StickSensitivity final : public Module {
public:
    static constexpr std::string_view className = "StickSensitivity";

    StickSensitivity();

    [[nodiscard]] std::string_view getName() const override { return "StickSensitivity"; }
    [[nodiscard]] std::string_view getFormerName() const override { return "StickSensibility"; }

    /// By axis, of a stick by the game's number.
    [[nodiscard]] const Vec2& factors(std::int32_t stick) const { return stick == 1 ? right : left; }

    Vec2 left{1, 1};
    Vec2 right{1, 1};
};

} // namespace velmor
