#include "sandbox/game/Packets.h"

#include "sandbox/game/Game.h"

#include <algorithm>
#include <array>

namespace sandbox {
namespace {

constexpr std::array withoutHandler{16, 23, 37, 53, 55, 71, 116, 117};

/// One class an id, so that each id is handled by a function of its own.
template <std::int32_t id>
class Handler final : public velmor::PacketHandler {
public:
    void handle(const velmor::NetworkSource& /*source*/, velmor::NetworkHandler& handler,
                std::shared_ptr<velmor::Packet>& packet) override {
        game().handlePacket(id, handler, *packet);
    }
};

template <std::int32_t id>
velmor::PacketHandler* handlerOf() {
    if (std::find(withoutHandler.begin(), withoutHandler.end(), id) != withoutHandler.end()) {
        return nullptr;
    }
    static Handler<id> handler;
    return &handler;
}

template <std::int32_t... ids>
auto makeHandlers(std::integer_sequence<std::int32_t, ids...> /*from 0*/) {
    return std::array<velmor::PacketHandler*, sizeof...(ids)>{handlerOf<ids + 1>()...};
}

} // namespace

std::shared_ptr<GamePacket> makePacket(std::int32_t id) {
    static const auto handlers = makeHandlers(std::make_integer_sequence<std::int32_t, lastPacketId>());
    if (id < 1 || id > lastPacketId) {
        return nullptr;
    }
    auto packet = std::make_shared<GamePacket>(id);
    packet->handler = handlers[static_cast<std::size_t>(id) - 1];
    return packet;
}

} // namespace sandbox
