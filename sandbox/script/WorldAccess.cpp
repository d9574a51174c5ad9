#include "sandbox/script/WorldAccess.h"

#include "sandbox/game/Game.h"
#include "sandbox/script/ScriptError.h"

namespace sandbox {

Player& ownPlayer(Game& game) {
    if (!game.isInWorld()) {
        throw ScriptError("not in a world");
    }
    return *game.client.player;
}

velmor::Level& level(Game& game) {
    (void)ownPlayer(game);
    return *game.level;
}

} // namespace sandbox
