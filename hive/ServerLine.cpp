#include "hive/ServerLine.h"

#include "core/host/Packets.h"

namespace velmor {

const TextPacket* asServerLine(const Packet& packet) {
    if (packet.getId() != TextPacket::id) {
        return nullptr;
    }
    const auto& text = static_cast<const TextPacket&>(packet);
    const bool isOfServer = text.type == textType::raw || text.type == textType::system;
    return isOfServer && text.xuid.empty() ? &text : nullptr;
}

} // namespace velmor
