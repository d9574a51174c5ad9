#include "core/host/ServerAccess.h"

#include "core/host/Game.h"
#include "core/host/Network.h"

namespace velmor {

const ServerConnection* getServerConnection(const GameClient& gameClient) {
    const PacketSender* const sender = gameClient.packetSender;
    return sender == nullptr ? nullptr : sender->connection;
}

std::int32_t getPing(const NetworkPeer* peer) {
    return peer == nullptr ? -1 : peer->lastPing;
}

} // namespace velmor
