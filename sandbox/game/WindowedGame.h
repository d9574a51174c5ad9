#pragma once

#include "sandbox/game/Game.h"

#include <string>

namespace sandbox {

/// Opens a window, loads the library of that path unless it is empty, and plays until the window is closed. Gives the
/// exit code of the program: 1 if there is no display or the library can't be loaded, with a message on standard error.
int playInWindow(const GameSetup& setup, const std::string& clientPath);

} // namespace sandbox
