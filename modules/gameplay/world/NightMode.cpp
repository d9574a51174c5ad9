#include "modules/gameplay/world/NightMode.h"

#include "modules/FindModule.h"
#include "modules/gameplay/world/FogColor.h"

namespace velmor {

NightMode::NightMode() : Module(0, 0, "Darkens the environment.") {}

void NightMode::onEnable() {
    if (FogColor* const fog = findEnabled<FogColor>()) {
        fog->setEnabled(false);
    }
}

} // namespace velmor
