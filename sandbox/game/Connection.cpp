#include "sandbox/game/Connection.h"

#include "sandbox/PrintJson.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/Packets.h"

namespace sandbox {

void Sender::send(velmor::Packet* packet) {
    sent.push_back({packet->getId(), print(fieldsOf(*packet))});
    if (connection_.serverAddress.empty() && packet->handler != nullptr) {
        // Not owned: the packet is its sender's.
        std::shared_ptr<velmor::Packet> borrowed(std::shared_ptr<void>(), packet);
        packet->handler->handle(velmor::NetworkSource{}, localServer, borrowed);
    }
    game().hive.receive(*packet);
}

} // namespace sandbox
