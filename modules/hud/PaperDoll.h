#pragma once

#include "ui/ControlHudModule.h"

#include <string_view>

namespace velmor {

/// The game's small figure of the player, moved, scaled, kept from fading out, or hidden.
class PaperDoll final : public ControlHudModule {
public:
    static constexpr std::string_view className = "PaperDoll";

    PaperDoll();

    [[nodiscard]] std::string_view getName() const override { return "PaperDoll"; }
    void onDisable() override;

    bool disable{};
    bool alwaysShow{};
    float scale{1};

private:
    void restyle(UiControl& shown) override;
    void applyPosition(UiControl& moved, Vec2 place) override;
};

} // namespace velmor
