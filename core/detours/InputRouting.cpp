#include "core/detours/InputRouting.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "modules/FindModule.h"
#include "ui/menu/ClickGuiMod.h"

namespace velmor {

bool isMenuOpen() {
    const ClickGuiMod* const menu = findModule<ClickGuiMod>();
    return menu != nullptr && menu->isEnabled();
}

bool ownsCursor() {
    return isMenuOpen() && readRelaxed(findModule<ClickGuiMod>()->mousePositionFix);
}

bool ejectsOn(std::int32_t code) {
    const ClickGuiMod* const menu = findModule<ClickGuiMod>();
    if (menu == nullptr || readRelaxed(menu->ejectKey) != code) {
        return false;
    }
    requestEject(false);
    return true;
}

} // namespace velmor
