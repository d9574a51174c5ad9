#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"
#include "ui/Rainbow.h"

#include <string_view>

namespace velmor {

/// Another colour for whoever was just hit.
class HurtColor final : public Module {
public:
    static constexpr std::string_view className = "HurtColor";

    HurtColor();

    [[nodiscard]] std::string_view getName() const override { return "HurtColor"; }
    void onRender(UiRenderContext* /*context*/) override { rainbowColor_ = walk_.next(); }

    /// The colour of this frame. On the render thread.
    [[nodiscard]] Color currentColor() const;

    bool rainbow{};
    Color color{1, 0, 0, 1};
    float opacity{0.6F};

private:
    RainbowWalk walk_;
    Color rainbowColor_;
};

} // namespace velmor
