#include "modules/gameplay/input/AutoSneak.h"

#include "core/host/Components.h"

namespace velmor {

AutoSneak::AutoSneak()
    : HeldKeyModule("Automatically sneak without holding the key.", &MoveInputComponent::sneakHeld) {}

} // namespace velmor
