#pragma once

#include <cstdint>
#include <string>

namespace velmor {

/// The first key or button that the game has bound to `action`, by the input mode of the moment, as a key code: see
/// modules/KeyCode.h. keyCode::unbound if there is none. An entry of the game's that is no input gives a number that is
/// nobody's: it is never held, and its name is that of a key without one.
[[nodiscard]] std::int32_t boundKey(const std::string& action);

/// Whether the input of a key code is held. Any number is safe.
[[nodiscard]] bool isKeyHeld(std::int32_t code);

[[nodiscard]] bool isActionHeld(const std::string& action);

} // namespace velmor
