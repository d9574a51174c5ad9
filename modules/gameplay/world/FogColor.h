#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Another colour for sky and fog.
class FogColor final : public Module {
public:
    static constexpr std::string_view className = "FogColor";

    FogColor();

    [[nodiscard]] std::string_view getName() const override { return "FogColor"; }

    /// The colour of this moment.
    [[nodiscard]] Color currentColor() const;

    bool rainbow{true};
    Color color{1, 0, 1, 1};
};

} // namespace velmor
