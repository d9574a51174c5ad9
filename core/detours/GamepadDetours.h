#pragma once

#include "core/host/InputEvents.h"

/// The gamepad, before the game sees it. On the game's input thread.
namespace velmor {

// While the menu is open the game gets each event as a release.

void detourGamepadButton(void* device, GamepadButtonEvent* event);
void detourGamepadTrigger(void* device, GamepadTriggerEvent* event);

} // namespace velmor
