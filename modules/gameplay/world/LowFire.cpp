#include "modules/gameplay/world/LowFire.h"

#include "modules/gameplay/world/FireOverlay.h"

namespace velmor {

LowFire::LowFire() : Module(0, 0, "Lowers the fire overlay"), hidden_(fireOverlay) {
    addBool("NoFire", "Disables the overlay entirely", &noFire);
    addFloat("Height", "Height modifier for the overlay", &height, 0, 1.5F, [this] { return !noFire; });
}

} // namespace velmor
