#include "core/detours/DetourGroups.h"
#include "core/detours/GameHook.h"
#include "core/host/GameFunctions.h"
#include "core/host/Screens.h"
#include "modules/FindModule.h"
#include "modules/hud/EffectDisplay.h"

namespace velmor {
namespace {

void detourEffectPanel(void* renderer, UiRenderContext* context, UiControl* control) {
    if (findEnabled<EffectDisplay>() != nullptr && control->name == "mob_effects_renderer") {
        return;
    }
    trampoline<game::drawHudControl>()(renderer, context, control);
}

} // namespace

void installEffectPanelDetour() {
    installHook<game::drawHudControl, detourEffectPanel>();
}

} // namespace velmor
