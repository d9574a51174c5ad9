#pragma once

#include "modules/gameplay/input/HeldKeyModule.h"

#include <string_view>

namespace velmor {

/// The player sprints whenever he can.
class AutoSprint final : public HeldKeyModule {
public:
    static constexpr std::string_view className = "AutoSprint";

    AutoSprint();

    [[nodiscard]] std::string_view getName() const override { return "AutoSprint"; }
};

} // namespace velmor
