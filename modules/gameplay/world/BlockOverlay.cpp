#include "modules/gameplay/world/BlockOverlay.h"

#include "core/ClientPaths.h"

#include <fmt/format.h>

namespace velmor {

BlockOverlay::BlockOverlay()
    : FileModule(0, "Displays an image at the block you're looking at", "image", "overlay.png") {
    addColor("Color", "", &color);
    addBool("Full block", "Covers the full block instead of just the side you're looking at", &fullBlock);
}

std::filesystem::path BlockOverlay::folder() const {
    return ClientPaths::blockOverlay();
}

std::string BlockOverlay::missingFileText() const {
    return fmt::format("Custom overlay file not found: {}! Please add the file or a custom image and set it via "
                       ".setoverlay! Folder has been copied to your clipboard",
                       fileName());
}

} // namespace velmor
