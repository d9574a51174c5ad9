#include "core/RegisterModules.h"

#include "modules/ModuleManager.h"
#include "modules/hud/FPS.h"
#include "ui/ClickGuiMod.h"
#include "ui/Notifications.h"

namespace velmor {

void registerModules(ModuleManager& manager) {
    manager.addModule<Notifications>();
    manager.addModule<ClickGuiMod>();
    manager.addModule<FPS>();
}

} // namespace velmor
