#pragma once

#include "modules/gameplay/input/HeldKeyModule.h"

#include <string_view>

namespace velmor {

/// The player sneaks.
class AutoSneak final : public HeldKeyModule {
public:
    static constexpr std::string_view className = "AutoSneak";

    AutoSneak();

    [[nodiscard]] std::string_view getName() const override { return "AutoSneak"; }
};

} // namespace velmor
