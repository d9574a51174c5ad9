#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace velmor {

class Packet;

/// One end of a connection. The client has its own; the local server of a world on this machine has another.
class NetworkHandler {
protected:
    ~NetworkHandler() = default;
};

/// Who sent a packet.
struct NetworkSource {
    std::uint64_t id{};
};

/// Hands packets of one type to the game.
class PacketHandler {
public:
    virtual void handle(const NetworkSource& source, NetworkHandler& handler, std::shared_ptr<Packet>& packet) = 0;

protected:
    ~PacketHandler() = default;
};

class Packet {
public:
    PacketHandler* handler{};

    virtual ~Packet() = default;
    virtual std::int32_t getId() const = 0;
};

/// The far side of a server connection.
class NetworkPeer {
public:
    /// Milliseconds of the last round trip; -1 while not connected.
    std::int32_t lastPing{-1};

protected:
    ~NetworkPeer() = default;
};

struct ServerConnection {
    /// Empty on a world of this machine.
    std::string serverAddress;
    std::uint16_t port{};
    NetworkPeer* peer{};
    /// What the address came to, such as 203.0.113.7.
    std::string numericAddress{};
};

/// Outgoing packets.
class PacketSender {
public:
    ServerConnection* connection{};

    virtual void send(Packet* packet) = 0;

protected:
    ~PacketSender() = default;
};

} // namespace velmor
