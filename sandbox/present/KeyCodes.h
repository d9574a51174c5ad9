#pragma once

#include <SDL_scancode.h>

namespace sandbox {

/// The Windows virtual-key code of a key; 0 for one that has none.
[[nodiscard]] int virtualKeyOf(SDL_Scancode scancode);

} // namespace sandbox
