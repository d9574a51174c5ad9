#pragma once

#include <cstdint>

namespace velmor {

/// Each press and release of a key, before the game sees it. On the game's input thread.
void detourKeyboard(std::int32_t key, bool pressed);

} // namespace velmor
