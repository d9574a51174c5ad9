#pragma once

#include <string>

namespace velmor {

/// Whether the first key or button that the game has bound to `action` is held, by the input mode of the moment. False
/// for an action without one.
[[nodiscard]] bool isActionHeld(const std::string& action);

} // namespace velmor
