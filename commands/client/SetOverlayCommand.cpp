#include "commands/client/SetOverlayCommand.h"

#include "commands/client/ImageEndings.h"
#include "core/ClientPaths.h"
#include "modules/ModuleId.h"
#include "modules/gameplay/world/BlockOverlay.h"

namespace velmor {

SetOverlayCommand::SetOverlayCommand()
    : SetFileCommand("setoverlay", "Sets the overlay image file for the BlockOverlay module", "<image>",
                     {moduleId(BlockOverlay::className), &ClientPaths::blockOverlay, imageEndings, imageFormatError,
                      "Custom block overlay file not found: {}! Folder has been copied to your clipboard",
                      "{}Successfully set custom block overlay image file to {}",
                      "{}Enable the BlockOverlay module to display your overlay on blocks!"}) {}

} // namespace velmor
