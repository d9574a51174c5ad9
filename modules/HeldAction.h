#pragma once

#include <cstdint>
#include <string>

namespace velmor {

enum class InputMode : std::int32_t;

/// Whether the first key or button that the game has bound to `action` is held, by the input mode of the moment. False
/// for an action without one.
[[nodiscard]] bool isActionHeld(const std::string& action);

/// As above, for an entry of the game's table for `mode`; see modules/InputState.h. Any number is safe.
[[nodiscard]] bool isKeyHeld(std::int32_t key, InputMode mode);

} // namespace velmor
