#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// A GUI scale that the game does not offer.
class GuiScaleChanger final : public Module {
public:
    static constexpr std::string_view className = "GuiScaleChanger";

    GuiScaleChanger();

    [[nodiscard]] std::string_view getName() const override { return "GuiScaleChanger"; }
    void onEnable() override;
    void onDisable() override;
    void onRender(UiRenderContext* context) override;

    /// Pixels in a UI unit.
    [[nodiscard]] float wantedScale() const;

    float scale{3};
    bool round{};

private:
    /// What the game was last told of; -1 before that.
    float lastScale_{-1};
    bool lastRound_{};
};

} // namespace velmor
