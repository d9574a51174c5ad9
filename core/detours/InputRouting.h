#pragma once

#include <cstdint>

/// What every input detour asks before it lets an event go on. On the game's input thread.
namespace velmor {

/// While the menu is open it has the input, and the game has next to none.
[[nodiscard]] bool isMenuOpen();
/// The game has to leave the cursor alone.
[[nodiscard]] bool ownsCursor();

/// Asks the client to leave if `code`, a key code as in modules/KeyCode.h, is bound to that. True if it is: then the
/// event is the game's alone.
[[nodiscard]] bool ejectsOn(std::int32_t code);

} // namespace velmor
