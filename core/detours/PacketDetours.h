#pragma once

#include "core/detours/GameHook.h"
#include "core/host/GameTypes.h"

#include <cstdint>
#include <memory>

/// Every packet that the game receives and sends.
namespace velmor {

class NetworkHandler;
class PacketHandler;
class PacketSender;
struct NetworkSource;

namespace packetFunction {
inline constexpr VirtualFunction<void(PacketSender*, Packet*)> send;
} // namespace packetFunction

void detourSend(PacketSender* sender, Packet* packet);
/// In the place of the handler of every packet id.
void detourPacket(PacketHandler* handler, const NetworkSource& source, NetworkHandler& networkHandler,
                  std::shared_ptr<Packet>& packet);

/// One hook a packet id, made with the game's own packet of that id; an id without a handler has none.
void installPacketHooks();
/// With the hooks disabled, and no thread in a detour any more.
void clearPacketHooks();
/// Logs a line if there is no sender to hook.
void installSendHook();

} // namespace velmor
