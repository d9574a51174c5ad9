#pragma once

#include "modules/Module.h"

#include <string>
#include <string_view>

namespace velmor {

/// A switch for what stands above primed TNT: its seconds are set as its name tag when the game updates it.
class TNTTimer final : public Module {
public:
    static constexpr std::string_view className = "TNTTimer";

    TNTTimer();

    [[nodiscard]] std::string_view getName() const override { return "TNTTimer"; }

    bool timeOnly{};
};

} // namespace velmor
