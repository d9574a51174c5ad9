#pragma once

#include "core/hooks/HookLibrary.h"

namespace velmor {

/// Makes every hook of the client; none of them is active yet. The game has to be up: some are found through its
/// objects. A second call disables the hooks of the first and ends with the same ones.
void installHooks();
/// From here on the game's threads run the client's code.
void enableAllHooks();
/// Gives the game its code back. No thread enters a detour after it; some may still be in one.
void disableAllHooks();

} // namespace velmor
