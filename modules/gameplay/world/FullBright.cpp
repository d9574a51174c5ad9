#include "modules/gameplay/world/FullBright.h"

namespace velmor {

FullBright::FullBright() : Module(0, 0, "Puts your gamma to max.") {
    addFloat("Gamma", "Brightness", &gamma, -25, 25);
}

} // namespace velmor
