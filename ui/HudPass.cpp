#include "ui/HudPass.h"

#include "core/Client.h"
#include "modules/ModuleManager.h"
#include "ui/HudModule.h"

namespace velmor {

bool hudIsVisible() { return isMouseGrabbed(); }

void placeHudElements() {
    for (const std::shared_ptr<Module>& module : moduleManager().getSorted()) {
        if (module->isHudElement()) {
            static_cast<HudModule&>(*module).setDefaultPosition();
        }
    }
}

void renderHudElements() {
    if (!hudIsVisible()) {
        return;
    }
    for (Module* module : moduleManager().getModules()) {
        if (module->isHudElement() && module->isEnabled()) {
            auto& element = static_cast<HudModule&>(*module);
            element.clampToScreen();
            element.render();
        }
    }
}

} // namespace velmor
