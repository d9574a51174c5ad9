#pragma once

#include "ui/ControlHudModule.h"

#include <string_view>

namespace velmor {

/// The game's text of coordinates, moved or hidden.
class Position final : public ControlHudModule {
public:
    static constexpr std::string_view className = "Position";

    Position();

    [[nodiscard]] std::string_view getName() const override { return "Position"; }

    bool disable{};
    bool noBackground{};
};

} // namespace velmor
