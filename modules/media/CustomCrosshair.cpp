#include "modules/media/CustomCrosshair.h"

#include "core/ClientPaths.h"
#include "core/hooks/CodePatch.h"

#include <fmt/format.h>

namespace velmor {

CustomCrosshair::CustomCrosshair()
    : FileModule(0, "Renders a custom crosshair in place of the standard one", "image", "crosshair.png") {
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

void CustomCrosshair::onEnable() {
    readCode(game::thirdPersonCrosshairCode(), keptCode_.data(), keptCode_.size());
    thirdPersonPatched_ = false;
    FileModule::onEnable();
}

std::string CustomCrosshair::missingFileText() const {
    return fmt::format("Custom crosshair file not found: {}! Please add the file or a custom image and set it via "
                       ".setcrosshair! Folder has been copied to your clipboard",
                       fileName());
}

void CustomCrosshair::onRender(UiRenderContext* /*context*/) {
    const bool wanted = readRelaxed(thirdPersonCrosshair);
    if (thirdPersonPatched_ == wanted) {
        return;
    }
    thirdPersonPatched_ = wanted;
    if (wanted) {
        noOpCode(game::thirdPersonCrosshairCode(), keptCode_.size());
    } else {
        writeCode(game::thirdPersonCrosshairCode(), keptCode_.data(), keptCode_.size());
    }
}

void CustomCrosshair::onDisable() {
    // To write stops all other threads, so not for nothing.
    if (thirdPersonPatched_) {
        thirdPersonPatched_ = false;
        writeCode(game::thirdPersonCrosshairCode(), keptCode_.data(), keptCode_.size());
    }
}

} // namespace velmor
