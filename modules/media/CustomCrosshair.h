#pragma once

#include "core/hooks/CodeStretch.h"
#include "core/host/Geometry.h"
#include "modules/FileModule.h"

#include <string_view>

namespace velmor {

/// A picture of the user's in place of the game's crosshair. It is drawn by the detour of the game's own drawing.
class CustomCrosshair final : public FileModule {
public:
    static constexpr std::string_view className = "CustomCrosshair";

    CustomCrosshair();

    [[nodiscard]] std::string_view getName() const override { return "CustomCrosshair"; }
    [[nodiscard]] std::filesystem::path folder() const override;
    void onDisable() override { inThirdPerson_.set(false); }
    void onRender(UiRenderContext* /*context*/) override { inThirdPerson_.set(readRelaxed(thirdPersonCrosshair)); }

    bool thirdPersonCrosshair{};
    /// Draw the user's picture, not the game's.
    bool customCrosshair{true};
    bool customColor{};
    Color color{1, 1, 1, 0.5F};
    /// Another colour while an entity is in reach.
    bool hitHelper{};
    Color hitHelperColor{1, 0, 0, 1};

protected:
    [[nodiscard]] std::string missingFileText() const override;

private:
    CodeWish inThirdPerson_;
};

} // namespace velmor
