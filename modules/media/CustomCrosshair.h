#pragma once

#include "core/hooks/CodeStretch.h"
#include "core/host/Geometry.h"
#include "modules/FileModule.h"
#include "ui/FilePicture.h"

#include <optional>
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

    /// The user's picture; null if there is none, or none is wanted. On the render thread, good for the call.
    [[nodiscard]] const ResourceKey* findPicture() { return customCrosshair ? picture_.find() : nullptr; }
    /// What the crosshair is tinted with; none for its own colours. `aimed` is whether an entity is in reach.
    [[nodiscard]] std::optional<Color> tint(bool aimed) const;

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
    FilePicture picture_{*this};
};

} // namespace velmor
