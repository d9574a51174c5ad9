#pragma once

#include "ui/ControlHudModule.h"

#include <string_view>

namespace velmor {

/// The game's boss bar, moved or hidden.
class BossBar final : public ControlHudModule {
public:
    static constexpr std::string_view className = "BossBar";

    BossBar();

    [[nodiscard]] std::string_view getName() const override { return "BossBar"; }

    bool disable{};
};

} // namespace velmor
