#include "commands/client/CoordsCommand.h"

#include "core/Client.h"
#include "core/host/Actor.h"

namespace velmor {

CoordsCommand::CoordsCommand() : Command("coords", "Prints your coordinates", "", {"pos"}) {}

bool CoordsCommand::execute(const Arguments& /*args*/) {
    constexpr float eyeHeight = 1.62F;
    if (const LocalPlayer* const player = readLocalPlayer()) {
        const Vec3& eyes = player->state.position;
        print("{}X: {:.2f} Y: {:.2f} Z: {:.2f}", chatColor::success, eyes.x, eyes.y - eyeHeight, eyes.z);
    }
    return true;
}

} // namespace velmor
