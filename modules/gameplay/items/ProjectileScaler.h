#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// The size of what is shot or thrown.
class ProjectileScaler final : public Module {
public:
    static constexpr std::string_view className = "ProjectileScaler";

    ProjectileScaler();

    [[nodiscard]] std::string_view getName() const override { return "ProjectileScaler"; }

    float scale{1};
};

} // namespace velmor
