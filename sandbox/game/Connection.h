#pragma once

#include "core/host/Network.h"

#include <string>
#include <vector>

namespace sandbox {

class Peer final : public velmor::NetworkPeer {};
/// The client's end of the connection, and the one of the local server, are two of these.
class Endpoint final : public velmor::NetworkHandler {};

struct SentPacket {
    std::int32_t id{};
    /// A JSON object.
    std::string fields;
};

/// Outgoing packets. On a world of this machine the local server's end handles them.
class Sender final : public velmor::PacketSender {
public:
    Sender() { connection = &connection_; }

    std::vector<SentPacket> sent;
    Peer peer;
    Endpoint localServer;

    void send(velmor::Packet* packet) override;

private:
    velmor::ServerConnection connection_{{}, 0, &peer, {}};
};

} // namespace sandbox
