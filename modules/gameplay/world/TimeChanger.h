#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// A time of day that stands still.
class TimeChanger final : public Module {
public:
    static constexpr std::string_view className = "TimeChanger";

    TimeChanger();

    [[nodiscard]] std::string_view getName() const override { return "TimeChanger"; }

    /// As the game has it: 0 is noon, 0.5 midnight.
    float modifier{0.5F};
};

} // namespace velmor
