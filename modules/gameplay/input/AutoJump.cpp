#include "modules/gameplay/input/AutoJump.h"

#include "core/host/Components.h"

namespace velmor {

AutoJump::AutoJump() : HeldKeyModule("Automatically jumps", &MoveInputComponent::jumpHeld) {}

} // namespace velmor
