#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <string>
#include <string_view>

namespace velmor {

/// What the player looks at, in the middle of the window's upper edge.
class Waila final : public Module {
public:
    static constexpr std::string_view className = "Waila";

    Waila();

    [[nodiscard]] std::string_view getName() const override { return "Waila"; }
    void onRenderHud(UiRenderContext* context) override;

    bool simpleNames{};
    Color textColor{1, 1, 1, 1};
    Color backgroundColor{};
};

} // namespace velmor
