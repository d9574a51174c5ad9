#pragma once

#include "sandbox/script/Json.h"

namespace sandbox {

class Game;

// The players of the level, as a script sets them and is told of them: see docs/sandbox.md. Both throw ScriptError.

void setPlayers(Game& game, const nlohmann::json& value);
[[nodiscard]] Json getPlayers(Game& game);

} // namespace sandbox
