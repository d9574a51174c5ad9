#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// How notifications look. While it is off only those show that are raised for good reason (`always`).
class Notifications final : public Module {
public:
    static constexpr std::string_view className = "Notifications";

    Notifications();

    [[nodiscard]] std::string_view getName() const override { return "Notifications"; }

    bool shadow{true};
    bool rainbow{};
    Color textColor{1, 1, 1, 1};
    Color backgroundColor{0, 0, 0, 0.6F};
    bool outline{};
    float outlineSize{2.0F};
    Color outlineColor{127 / 255.0F, 4 / 255.0F, 180 / 255.0F, 1};
    Color progressColor{1, 1, 1, 1};
};

} // namespace velmor
