#include "core/Chat.h"

#include "core/Client.h"
#include "core/host/Game.h"
#include "core/host/GameChat.h"
#include "core/host/GameGui.h"
#include "core/platform/LoadedCode.h"

namespace velmor {

void printChat(const std::string& text) {
    if (readLocalPlayer() == nullptr || client.gameClient->gui == nullptr) {
        return;
    }
    if (isLibraryThread()) {
        addPendingChat(text);
    } else {
        displayClientMessage(*client.gameClient->gui, text);
    }
}

} // namespace velmor
