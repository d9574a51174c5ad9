#pragma once

#include "core/host/World.h"

namespace sandbox {

class Game;
class Player;

// What there is only in a world. Both throw ScriptError outside of one.

[[nodiscard]] Player& ownPlayer(Game& game);
[[nodiscard]] velmor::Level& level(Game& game);

} // namespace sandbox
