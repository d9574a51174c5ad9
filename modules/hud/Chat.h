#pragma once

#include "ui/ControlHudModule.h"

#include <string_view>

namespace velmor {

/// The game's chat over the world, moved or hidden.
class Chat final : public ControlHudModule {
public:
    static constexpr std::string_view className = "Chat";

    Chat();

    [[nodiscard]] std::string_view getName() const override { return "Chat"; }

    bool disable{};
    bool noBackground{};
};

} // namespace velmor
