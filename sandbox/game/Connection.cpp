#include "sandbox/game/Connection.h"

#include "sandbox/game/Packets.h"

#include <nlohmann/json.hpp>

namespace sandbox {

void Sender::send(velmor::Packet* packet) {
    sent.push_back({packet->getId(), fieldsOf(*packet).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    if (connection_.serverAddress.empty() && packet->handler != nullptr) {
        // Not owned: the packet is its sender's.
        std::shared_ptr<velmor::Packet> borrowed(std::shared_ptr<void>(), packet);
        packet->handler->handle(velmor::NetworkSource{}, localServer, borrowed);
    }
}

} // namespace sandbox
