#include "modules/hud/BPS.h"

#include "core/Client.h"
#include "core/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/Game.h"
#include "ui/NumberText.h"

#include <cmath>

namespace velmor {
namespace {

float ticksPerSecond() {
    const GameTimers* const timers = client.gameClient->timers;
    return timers == nullptr || timers->gameTimer == nullptr ? 20.0F : timers->gameTimer->ticksPerSecond;
}

} // namespace

BPS::BPS() : TextModule("Displays the blocks per second you are travelling at", scrambled<"BPS: ">()) {
    addSize();
    addBrackets();
}

void BPS::appendValue(std::string& text) const {
    if (const LocalPlayer* const player = readLocalPlayer()) {
        const Vec3& now = player->state.position;
        const Vec3& before = player->state.previousPosition;
        appendFixed(text, std::hypot(now.x - before.x, now.z - before.z) * ticksPerSecond(), 2);
    }
}

} // namespace velmor
