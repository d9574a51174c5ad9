#pragma once

#include "core/host/Screens.h"

#include <optional>

namespace sandbox {

class Game;
class Screen;

// The slots that the inventory screen shows, in rows on its panels: which container has them, and where they lie.

/// The slot of the screen on top that the pointer is on; none beside the slots, and on every other screen.
[[nodiscard]] std::optional<velmor::ContainerSlot> slotUnderPointer(const Game& game);

/// What the slots of `screen` hold, over its panels; the one under the pointer is lit.
void drawSlots(Game& game, Screen& screen);

} // namespace sandbox
