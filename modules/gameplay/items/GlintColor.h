#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Another colour for the gleam of enchanted things.
class GlintColor final : public Module {
public:
    static constexpr std::string_view className = "GlintColor";

    GlintColor();

    [[nodiscard]] std::string_view getName() const override { return "GlintColor"; }
    void onDisable() override;
    void onRender(UiRenderContext* context) override;

    bool rainbow{true};
    Color color;
};

} // namespace velmor
