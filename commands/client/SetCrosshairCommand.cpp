#include "commands/client/SetCrosshairCommand.h"

#include "commands/client/ImageEndings.h"
#include "core/ClientPaths.h"
#include "modules/ModuleId.h"
#include "modules/media/CustomCrosshair.h"

namespace velmor {

SetCrosshairCommand::SetCrosshairCommand()
    : SetFileCommand("setcrosshair", "Sets the crosshair image file for the CustomCrosshair module", "<image>",
                     {moduleId(CustomCrosshair::className), &ClientPaths::crosshair, imageEndings, imageFormatError,
                      "Custom crosshair file not found: {}! Folder has been copied to your clipboard",
                      "{}Successfully set custom crosshair image file to {}",
                      "{}Enable the CustomCrosshair module to display your crosshair!"}) {}

} // namespace velmor
