#pragma once

#include "sandbox/script/Json.h"

#include <optional>
#include <string>

namespace sandbox {

class Game;

// Values whose paths name one of many: options.ID, actors.ID.onGround, slot.N, keyboard.ACTION, gamepad.ACTION and
// control.NAME.position. Both throw ScriptError.

/// nullopt for any other path.
[[nodiscard]] std::optional<Json> getPathValue(Game& game, const std::string& path);
/// False for any other path.
[[nodiscard]] bool setPathValue(Game& game, const std::string& path, const nlohmann::json& value);

} // namespace sandbox
