#include "core/ServerChat.h"

#include "core/Client.h"
#include "core/host/Components.h"
#include "core/host/EntityAccess.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/Packets.h"

#include <memory>

namespace velmor {
namespace {

constexpr std::int32_t commandVersion = 42;

/// Sends a packet of the game's making, once `fill(packet, player)` has filled it in.
template <typename SomePacket, typename Fill>
void sendInPlayersName(Fill fill) {
    const LocalPlayer* const player = readLocalPlayer();
    PacketSender* const sender = player == nullptr ? nullptr : client.gameClient->packetSender;
    if (sender == nullptr) {
        return;
    }
    std::shared_ptr<Packet> packet;
    game::createPacket(&packet, SomePacket::id);
    if (packet != nullptr && packet->getId() == SomePacket::id) {
        fill(static_cast<SomePacket&>(*packet), *player);
        sender->send(packet.get());
    }
}

} // namespace

void sendChatMessage(const std::string& message) {
    sendInPlayersName<TextPacket>([&message](TextPacket& packet, const LocalPlayer& player) {
        packet.type = textType::chat;
        packet.sourceName = player.nameTag;
        packet.message = message;
        if (const User* const user = client.gameClient->getUser()) {
            packet.xuid = user->xuid;
        }
    });
}

void sendServerCommand(const std::string& command) {
    sendInPlayersName<CommandRequestPacket>([&command](CommandRequestPacket& packet, const LocalPlayer& player) {
        const auto* const playerId = getComponent<PlayerIdComponent>(player);
        packet.command = command;
        packet.origin = {CommandOrigin::player, {0xABBAED85, 0x72AEFB63}, "", playerId == nullptr ? 0 : playerId->id};
        packet.version = commandVersion;
        packet.isInternal = false;
    });
}

} // namespace velmor
