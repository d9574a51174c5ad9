#include "core/detours/InputRouting.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "modules/ModuleManager.h"
#include "ui/menu/ClickGuiMod.h"

namespace velmor {
namespace {

/// Null only if the client was already on its way out at the first event.
ClickGuiMod* clickGui() {
    static ClickGuiMod* const module = moduleManager().getModule<ClickGuiMod>().get();
    return module;
}

} // namespace

bool isMenuOpen() {
    return clickGui() != nullptr && clickGui()->isEnabled();
}

bool ownsCursor() {
    return isMenuOpen() && readRelaxed(clickGui()->mousePositionFix);
}

bool ejectsOn(std::int32_t code) {
    if (clickGui() == nullptr || readRelaxed(clickGui()->ejectKey) != code) {
        return false;
    }
    requestEject(false);
    return true;
}

} // namespace velmor
