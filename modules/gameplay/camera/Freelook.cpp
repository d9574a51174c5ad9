#include "modules/gameplay/camera/Freelook.h"

#include "core/Client.h"
#include "core/host/GameFunctions.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

/// The step that gives the player his new rotation.
CodeStretch playerTurn(game::playerTurnCode, game::playerTurnCodeLength);

} // namespace

Freelook::Freelook() : Module(0, 0, "Look around freely without moving your rotation."), playerStays_(playerTurn) {
    addBool("Hold", "Only active when holding keybind", &hold);
}

void Freelook::onEnable() {
    if (const LocalPlayer* const player = readLocalPlayer()) {
        writeRelaxed(pitch_, player->rotation.pitch);
        writeRelaxed(yaw_, player->rotation.yaw);
    }
    playerStays_.set(true);
}

void Freelook::onDisable() {
    playerStays_.set(false);
}

void Freelook::turn(const Rotation& by) {
    const Rotation now = look();
    writeRelaxed(pitch_, std::clamp(now.pitch + by.pitch, -90.0F, 90.0F));
    writeRelaxed(yaw_, std::remainder(now.yaw + by.yaw, 360.0F));
}

} // namespace velmor
