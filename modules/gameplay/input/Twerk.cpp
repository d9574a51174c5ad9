#include "modules/gameplay/input/Twerk.h"

#include "core/host/Components.h"

namespace velmor {

Twerk::Twerk() : HeldKeyModule("Crouch Spam.", &MoveInputComponent::sneakHeld) {
    addInt("Delay", "", &delay, 1, 100);
}

void Twerk::onTick(GameMode* /*gameMode*/) {
    bool* const sneaks = flag();
    if (++tickCount_ >= delay && sneaks != nullptr) {
        *sneaks = !*sneaks;
        tickCount_ = 0;
    }
}

} // namespace velmor
