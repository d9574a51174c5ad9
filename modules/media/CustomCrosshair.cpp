#include "modules/media/CustomCrosshair.h"

#include "core/ClientPaths.h"
#include "core/host/GameFunctions.h"

#include <fmt/format.h>

namespace velmor {
namespace {

/// The branch by which the game draws no crosshair in third person.
CodeStretch notInThirdPerson(game::thirdPersonCrosshairCode, game::thirdPersonCrosshairCodeLength);

} // namespace

CustomCrosshair::CustomCrosshair()
    : FileModule(0, "Renders a custom crosshair in place of the standard one", "image", "crosshair.png"),
      inThirdPerson_(notInThirdPerson) {
    addBool("Third person crosshair", "Makes the crosshair visible in third person", &thirdPersonCrosshair);
    addBool("Custom crosshair", "Use a custom image for the crosshair", &customCrosshair);
    addBool("Custom color", "", &customColor);
    addColor("Color", "", &color, [this] { return customColor; });
    addBool("Hit helper", "Helps targeting entities", &hitHelper);
    addColor("Hit helper color", "", &hitHelperColor, [this] { return hitHelper; });
}

std::filesystem::path CustomCrosshair::folder() const {
    return ClientPaths::crosshair();
}

std::string CustomCrosshair::missingFileText() const {
    return fmt::format("Custom crosshair file not found: {}! Please add the file or a custom image and set it via "
                       ".setcrosshair! Folder has been copied to your clipboard",
                       fileName());
}

std::optional<Color> CustomCrosshair::tint(bool aimed) const {
    if (hitHelper && aimed) {
        return hitHelperColor;
    }
    return customColor ? std::optional(color) : std::nullopt;
}

} // namespace velmor
