#include "commands/client/ServerCommand.h"

#include "core/Client.h"
#include "core/host/Network.h"
#include "core/host/ServerAccess.h"

namespace velmor {

ServerCommand::ServerCommand()
    : Command("server", "Shows information about the server you're playing on", "", {"ip"}) {}

bool ServerCommand::execute(const Arguments& /*args*/) {
    if (readLocalPlayer() == nullptr) {
        return false;
    }
    const ServerConnection* const connection = getServerConnection(*client.gameClient);
    if (connection == nullptr || connection->serverAddress.empty()) {
        print("{}You're not playing on a server.", chatColor::error);
    } else {
        print("You're currently playing on:\nIP: {} \nNumerical IP: {} \nPort: {}", connection->serverAddress,
              connection->numericAddress, connection->port);
    }
    return true;
}

} // namespace velmor
