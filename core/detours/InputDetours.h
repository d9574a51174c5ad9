#pragma once

#include <cstdint>

/// What the player's hands do, before the game sees it. On the game's input thread.
namespace velmor {

void detourKeyboard(std::int32_t key, bool pressed);

} // namespace velmor
