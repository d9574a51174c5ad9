#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/Log.h"
#include "core/base/Scrambled.h"
#include "core/detours/GameHook.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/Network.h"
#include "core/host/Packets.h"
#include "core/host/VirtualTable.h"
#include "hive/HiveSession.h"
#include "modules/FindModule.h"
#include "modules/ModuleManager.h"
#include "modules/hud/Tablist.h"

#include <map>
#include <string>

namespace velmor {
namespace {

constexpr std::int32_t lastPacketId = 125;

using HandleFunction = void(PacketHandler*, const NetworkSource&, NetworkHandler&, std::shared_ptr<Packet>&);

/// Never changes while a hook is on, so detours need no lock to read it.
std::map<std::int32_t, HookSlot> packetHooks;

bool hasHandler(std::int32_t id) {
    for (const std::int32_t without : {16, 23, 37, 53, 55, 71, 116, 117}) {
        if (id == without) {
            return false;
        }
    }
    return true;
}

namespace packetFunction {
constexpr VirtualFunction<void(PacketSender*, Packet*)> send;
} // namespace packetFunction

void detourSend(PacketSender* sender, Packet* packet) {
    moduleManager().firePacketSend(packet);
    trampoline<packetFunction::send>()(sender, packet);
}

/// Whether or not the game gets to see the packet.
void noteSkin(const Packet& packet) {
    Tablist* const tablist = packet.getId() == PlayerSkinPacket::id ? findModule<Tablist>() : nullptr;
    if (tablist != nullptr) {
        tablist->forgetHead(static_cast<const PlayerSkinPacket&>(packet).playerId);
    }
}

/// In the place of the handler of every packet id.
void detourPacket(PacketHandler* handler, const NetworkSource& source, NetworkHandler& networkHandler,
                  std::shared_ptr<Packet>& packet) {
    // Only a hooked handler leads here, so the packet's id has a hook.
    const auto trampoline = packetHooks.find(packet->getId())->second.trampoline<HandleFunction>();
    bool cancel = false;
    // What the server of a world on this machine handles is none of the client's business.
    if (&networkHandler == client.gameClient->networkHandler) {
        moduleManager().firePacketReceive(packet.get(), &cancel);
        noteSkin(*packet);
        hiveSession().onDetectionPacket(*packet, &cancel);
    }
    if (!cancel) {
        trampoline(handler, source, networkHandler, packet);
    }
}

} // namespace

void installPacketDetours() {
    for (std::int32_t id = 1; id <= lastPacketId; ++id) {
        std::shared_ptr<Packet> packet;
        if (hasHandler(id)) {
            game::createPacket(&packet, id);
        }
        if (packet != nullptr && packet->handler != nullptr) {
            void* const target = virtualTable(packet->handler)[virtualSlot(&PacketHandler::handle)];
            storeHook(packetHooks[id], target, reinterpret_cast<void*>(&GuardedDetour<detourPacket>::run),
                      scrambled<"packet ">() + std::to_string(id));
        }
    }
}

void clearPacketHooks() {
    packetHooks.clear();
}

void installSendDetour() {
    PacketSender* const sender = client.gameClient == nullptr ? nullptr : client.gameClient->packetSender;
    if (sender == nullptr) {
        logLine(scrambled<"There is no packet sender">());
        return;
    }
    void** const table = virtualTable(sender);
    if (table == nullptr) {
        logLine(scrambled<"The packet sender has no table of functions">());
        return;
    }
    installHookAt<packetFunction::send, detourSend>(table[virtualSlot(&PacketSender::send)], scrambled<"send">());
}

} // namespace velmor
