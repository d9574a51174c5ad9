#include "modules/gameplay/world/NoAnimTextures.h"

#include "core/Client.h"

namespace velmor {

NoAnimTextures::NoAnimTextures() : Module(0, 3, "Disables animated textures (e.g. fire)") {
    addBool("Throttle updates", "Throttles the updates per second of the texture", &throttle);
    addInt("Updates per second", "", &updatesPerSecond, 1, 20, [this] { return throttle; });
}

bool NoAnimTextures::takeUpdate() {
    if (!throttle || !hasElapsed(lastUpdate_, 1000 / updatesPerSecond)) {
        return false;
    }
    lastUpdate_ = steadyMillis();
    return true;
}

} // namespace velmor
