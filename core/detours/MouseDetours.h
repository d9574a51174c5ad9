#pragma once

#include "core/host/GameTypes.h"

#include <cstdint>

/// The mouse, before the game sees it. On the game's input thread.
namespace velmor {

/// Moves, buttons and the wheel, told apart by `button`: see core/host/InputEvents.h. Of the wheel, `pressed` is
/// positive for a turn up and negative for one down.
void detourMouse(void* device, std::int8_t button, std::int8_t pressed, std::int16_t x, std::int16_t y,
                 std::int16_t deltaX, std::int16_t deltaY, bool forceMotion);
/// The game asks whether it has to leave the cursor alone; while the menu is open it has to.
bool detourCursor(GameClient* gameClient);

} // namespace velmor
