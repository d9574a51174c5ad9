#include "hive/HiveMapAvoider.h"

#include "core/Chat.h"
#include "core/Client.h"
#include "core/ServerChat.h"
#include "core/base/Relaxed.h"
#include "core/host/Packets.h"
#include "hive/HiveHub.h"
#include "hive/HiveSession.h"
#include "hive/HiveUtilsMod.h"
#include "hive/LineText.h"
#include "hive/ServerLine.h"
#include "modules/FindModule.h"

#include <fmt/format.h>
#include <string>

namespace velmor {
namespace {

using namespace hiveMapGame;

/// A team size to choose, and the games that have it.
struct TeamSize {
    const char* name;
    std::uint16_t games;
};

constexpr const char* gameNames[]{"SkyWars",    "Sky-Kits", "BedWars", "SurvivalGames", "MurderMystery", "Deathrun",
                                  "Block-Drop", "CTF",      "Bridge",  "Ground",        "Gravity",       "Hide"};

constexpr TeamSize teamSizes[]{
    {"Solo", 0xFFFF},
    {"Duo", skyWars | skyKits | bedWars | survivalGames | bridge},
    {"Squad", skyWars | bedWars},
    {"Mega", skyWars},
    {"Royale", skyWars},
};

/// How the line begins in which the server tells the map.
constexpr std::string_view announcement = "§b§l» §r§e";
static_assert(announcement.size() == 15);

/// By the settings and the game of HiveUtils, whether that is on or off.
void queueAgain() {
    if (HiveUtilsMod* const utils = findModule<HiveUtilsMod>()) {
        utils->requeue(true);
    }
}

bool isAwayFromTheHive() {
    return readLocalPlayer() != nullptr && !isOnTheHive();
}

} // namespace

HiveMapAvoider::HiveMapAvoider() : Module(0, 3, "Avoids maps on hive (sends to hub, requeue afterwards is optional)") {
    for (const char* const name : gameNames) {
        game.add(name, static_cast<std::uint8_t>(game.entries.size()));
    }
    for (const TeamSize& size : teamSizes) {
        teamSize.add(size.name, static_cast<std::uint8_t>(teamSize.entries.size()),
                     [this, games = size.games] { return isOfGame(games); });
    }
    addBool("Requeue", "Requeues after going to the hub", &requeue);
    addInt("Requeue delay", "Delay in ticks before requeueing", &requeueDelay, 20, 100);
    addEnum("Game", "The game to play", &game, 0);
    addEnum("TeamSize", "The size of the team", &teamSize, 0);
    for (std::size_t i = 0; i < hiveMapCount; ++i) {
        const HiveMap& map = hiveMaps()[i];
        addBool(std::string(map.name), "", &avoided[i], [this, &map] { return isShown(map); });
    }
}

bool HiveMapAvoider::isOfGame(std::uint16_t games) const {
    return (games >> game.current().id & 1) != 0;
}

bool HiveMapAvoider::isShown(const HiveMap& map) const {
    return isOfGame(map.games) && (map.teamSizes >> teamSize.current().id & 1) != 0;
}

bool HiveMapAvoider::namesAvoided(std::string_view line) const {
    for (std::size_t i = 0; i < hiveMapCount; ++i) {
        const HiveMap& map = hiveMaps()[i];
        if (readRelaxed(avoided[i]) && isShown(map) && contains(line, map.announced)) {
            return true;
        }
    }
    return false;
}

void HiveMapAvoider::onEnable() {
    writeRelaxed(requeueCountdown_, 0);
    if (isAwayFromTheHive()) {
        setEnabled(false);
        printMessage(fmt::format("{}Hive only", chatColor::error));
    }
}

void HiveMapAvoider::onPacketReceive(Packet* packet, bool* /*cancel*/) {
    const TextPacket* const line = asServerLine(*packet);
    if (line == nullptr || !line->message.starts_with(announcement) || !namesAvoided(line->message)) {
        return;
    }
    printMessage("Avoided map!");
    sendServerCommand("/hub");
    writeRelaxed(sentToHub_, true);
}

void HiveMapAvoider::onTick(GameMode* /*gameMode*/) {
    if (isAwayFromTheHive()) {
        setEnabled(false);
        return;
    }
    if (!readRelaxed(requeue)) {
        writeRelaxed(sentToHub_, false);
        writeRelaxed(requeuePending_, false);
    }
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr || !isInHiveHub(*player)) {
        return;
    }
    if (readRelaxed(sentToHub_)) {
        callParty();
    } else if (readRelaxed(requeuePending_)) {
        countDown();
    }
}

void HiveMapAvoider::callParty() {
    printMessage("Sent party to hub!");
    sendServerCommand("/p warp");
    writeRelaxed(sentToHub_, false);
    writeRelaxed(requeuePending_, true);
    writeRelaxed(requeueCountdown_, readRelaxed(requeueDelay));
}

void HiveMapAvoider::countDown() {
    const std::int32_t left = readRelaxed(requeueCountdown_);
    if (left >= 1) {
        writeRelaxed(requeueCountdown_, left - 1);
        return;
    }
    queueAgain();
    writeRelaxed(requeuePending_, false);
}

} // namespace velmor
