#include "modules/gameplay/input/CPSLimiter.h"

namespace velmor {

CPSLimiter::CPSLimiter() : Module(0, 3, "Limits CPS") {
    addBool("Limit left", "", &limitLeft);
    addInt("Delay left", "Delay in milliseconds for the left mouse button", &delayLeft, 1, 1000,
           [this] { return limitLeft; });
    addBool("Limit right", "", &limitRight);
    addInt("Delay right", "Delay in milliseconds for the right mouse button", &delayRight, 1, 1000,
           [this] { return limitRight; });
}

void CPSLimiter::onEnable() {
    left_.reset();
    right_.reset();
}

} // namespace velmor
