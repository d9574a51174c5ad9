#include "modules/hud/Ping.h"

#include "core/Client.h"
#include "core/Scrambled.h"
#include "core/host/Game.h"
#include "core/host/Network.h"
#include "ui/NumberText.h"

namespace velmor {

Ping::Ping()
    : TextModule("Displays ping (local = singleplayer world)", scrambled<"Ping: ">()), local_(scrambled<"Local">()),
      unit_(scrambled<" ms">()) {
    addSize();
    addBrackets();
}

void Ping::appendValue(std::string& text) const {
    const PacketSender* const sender = client.gameClient->packetSender;
    const ServerConnection* const connection = sender == nullptr ? nullptr : sender->connection;
    const NetworkPeer* const peer = connection == nullptr ? nullptr : connection->peer;
    if (peer == nullptr || peer->lastPing == -1) {
        text += local_;
        return;
    }
    appendInt(text, peer->lastPing);
    text += unit_;
}

} // namespace velmor
