#include "modules/hud/ServerDisplay.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Network.h"
#include "core/host/ServerAccess.h"
#include "ui/NumberText.h"

namespace velmor {

ServerDisplay::ServerDisplay()
    : TextModule("Displays the server you're playing on", scrambled<"Server: ">()), local_(scrambled<"Local">()) {
    addSize();
    addBrackets();
    addBool("Port", "", &showPort);
}

void ServerDisplay::appendValue(std::string& text) const {
    const ServerConnection* const connection = getServerConnection(*client.gameClient);
    if (connection == nullptr || connection->serverAddress.empty()) {
        text += local_;
        return;
    }
    text += connection->serverAddress;
    if (showPort) {
        text += ':';
        appendInt(text, connection->port);
    }
}

} // namespace velmor
