#include "modules/gameplay/items/ProjectileScaler.h"

namespace velmor {

ProjectileScaler::ProjectileScaler() : Module(0, 0, "Rescales projectiles") {
    addFloat("Scale", "New scale for the projectiles", &scale, 0, 3);
}

} // namespace velmor
