#include "modules/gameplay/world/BlockOverlay.h"

#include "core/Chat.h"
#include "core/ClientPaths.h"
#include "core/SystemHelpers.h"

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

void BlockOverlay::onEnable() {
    if (file()) {
        return;
    }
    printChat(fmt::format("Custom overlay file not found: {}! Please add the file or a custom image and set it via "
                          ".setoverlay! Folder has been copied to your clipboard",
                          fileName()));
    copyToClipboard(folder().string());
    setEnabled(false);
}

} // namespace velmor
