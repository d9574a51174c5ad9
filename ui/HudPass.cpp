#include "ui/HudPass.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "modules/FindModule.h"
#include "modules/ModuleManager.h"
#include "ui/HudModule.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/MenuPage.h"

namespace velmor {

bool hudIsVisible() {
    return isMouseGrabbed() || hudEditorIsOpen();
}

bool hudEditorIsOpen() {
    const ClickGuiMod* const menu = findModule<ClickGuiMod>();
    return menu != nullptr && menu->isEnabled() && readRelaxed(menuPage) == MenuPage::HudEditor;
}

bool hudNeedsPlacing = true;

void placeHudElements() {
    if (!readRelaxed(hudNeedsPlacing)) {
        return;
    }
    writeRelaxed(hudNeedsPlacing, false);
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
    for (Module* const module : moduleManager().getModules()) {
        if (module->isHudElement() && module->isEnabled()) {
            auto& element = static_cast<HudModule&>(*module);
            element.clampToScreen();
            element.render();
        }
    }
}

} // namespace velmor
