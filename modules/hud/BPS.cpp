#include "modules/hud/BPS.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "ui/NumberText.h"

namespace velmor {

BPS::BPS() : TextModule("Displays the blocks per second you are travelling at", scrambled<"BPS: ">()) {
    addSize();
    addBrackets();
}

void BPS::appendValue(std::string& text) const {
    if (const LocalPlayer* const player = readLocalPlayer()) {
        appendFixed(text, getHorizontalSpeed(*player, *client.gameClient), 2);
    }
}

} // namespace velmor
