#include "modules/gameplay/input/AutoSprint.h"

#include "core/host/Components.h"

namespace velmor {

AutoSprint::AutoSprint()
    : HeldKeyModule("Automatically sprint without holding the key.", &MoveInputComponent::sprintHeld) {}

} // namespace velmor
