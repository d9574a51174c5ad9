#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Turns of the view that start and end softly.
class CinematicCamera final : public Module {
public:
    static constexpr std::string_view className = "CinematicCamera";

    CinematicCamera();

    [[nodiscard]] std::string_view getName() const override { return "CinematicCamera"; }

    float sensitivityMultiplier{1};
};

} // namespace velmor
