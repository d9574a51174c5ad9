#include "modules/gameplay/chat/DeathLogger.h"

#include "core/Chat.h"
#include "core/host/Actor.h"
#include "core/host/BlockRegion.h"

#include <fmt/format.h>

namespace velmor {

void DeathLogger::onTick(GameMode* gameMode) {
    const LocalPlayer& player = *gameMode->player;
    if (player.deathTicks == 1) {
        const BlockPosition place = blockAt(player.state.position);
        printMessage(fmt::format("{}You died at: {} {} {}", chatColor::information, place.x, place.y, place.z));
    }
}

} // namespace velmor
