#pragma once

#include <cstdint>

namespace velmor {

class GameClient;
class NetworkPeer;
struct ServerConnection;

/// The game's connection, good for the length of the call in which it was asked for. On a world of this machine its
/// `serverAddress` is empty. Null if the game has none at all.
[[nodiscard]] const ServerConnection* getServerConnection(const GameClient& gameClient);

/// Milliseconds of the last round trip; -1 while not connected, and for a null `peer`.
[[nodiscard]] std::int32_t getPing(const NetworkPeer* peer);

} // namespace velmor
