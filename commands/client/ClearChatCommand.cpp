#include "commands/client/ClearChatCommand.h"

#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/base/Relaxed.h"
#include "core/host/Game.h"
#include "core/host/GameGui.h"

namespace velmor {

ClearChatCommand::ClearChatCommand() : Command("clearchat", "Clears the chat, client-side only", "", {"cc"}) {}

bool ClearChatCommand::execute(const Arguments& /*args*/) {
    if (client.gameClient != nullptr && client.gameClient->gui != nullptr) {
        client.gameClient->gui->chatLines.clear();
    }
    writeRelaxed(currentScreen.chatChanged, true);
    return true;
}

} // namespace velmor
