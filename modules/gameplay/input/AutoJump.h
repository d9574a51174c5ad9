#pragma once

#include "modules/gameplay/input/HeldKeyModule.h"

#include <string_view>

namespace velmor {

/// The player jumps whenever he can.
class AutoJump final : public HeldKeyModule {
public:
    static constexpr std::string_view className = "AutoJump";

    AutoJump();

    [[nodiscard]] std::string_view getName() const override { return "AutoJump"; }
};

} // namespace velmor
