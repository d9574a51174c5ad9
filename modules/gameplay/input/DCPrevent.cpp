#include "modules/gameplay/input/DCPrevent.h"

namespace velmor {

DCPrevent::DCPrevent() : Module(0, 3, "Prevents double clicks, delay may need adjustment") {
    addInt("Delay", "Delay in milliseconds between clicks", &delay, 5, 20);
}

void DCPrevent::onEnable() {
    left_.reset();
    right_.reset();
}

} // namespace velmor
