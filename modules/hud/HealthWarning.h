#pragma once

#include "modules/Module.h"

#include <string>
#include <string_view>

namespace velmor {

/// A coloured border around the window while the player's health is low.
class HealthWarning final : public Module {
public:
    static constexpr std::string_view className = "HealthWarning";

    HealthWarning();

    [[nodiscard]] std::string_view getName() const override { return "HealthWarning"; }
    void onRender(UiRenderContext* context) override;

    /// The border shows from here down. Absorption counts as health.
    std::int32_t health{10};
    /// From nothing at `health` to the whole colour at 0.
    bool fadeColor{true};
    Color color{1, 0, 0, 0.5F};
    /// Over other screens than the HUD too.
    bool showInUi{};

private:
    [[nodiscard]] float alphaFor(const LocalPlayer& player) const;

    const std::string hudScreen_;
};

} // namespace velmor
