#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Light where there is none.
class FullBright final : public Module {
public:
    static constexpr std::string_view className = "FullBright";

    FullBright();

    [[nodiscard]] std::string_view getName() const override { return "Fullbright"; }

    /// In place of the game's own, which goes from 0 to 1.
    float gamma{25};
};

} // namespace velmor
