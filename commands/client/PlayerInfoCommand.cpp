#include "commands/client/PlayerInfoCommand.h"

#include "core/Client.h"
#include "core/host/Actor.h"
#include "core/host/World.h"

namespace velmor {
namespace {

std::string_view platformName(std::int32_t platform) {
    struct Row {
        std::int32_t platform;
        std::string_view name;
    };
    static constexpr Row rows[]{
        {-1, "Unknown"}, {1, "Android"}, {2, "iOS"},           {3, "macOS"},     {4, "Amazon"},
        {5, "GearVR"},   {7, "Windows"}, {8, "Win32"},         {9, "Dedicated"}, {11, "Playstation"},
        {12, "Switch"},  {13, "Xbox"},   {14, "WindowsPhone"}, {15, "Linux"},
    };
    for (const Row& row : rows) {
        if (row.platform == platform) {
            return row.name;
        }
    }
    return "";
}

} // namespace

PlayerInfoCommand::PlayerInfoCommand()
    : Command("playerinfo", "Gives you basic information of each player on the server (best for realms)", "",
              {"playerlist"}) {}

bool PlayerInfoCommand::execute(const Arguments& /*args*/) {
    constexpr const char* platformColor = "§d";
    constexpr const char* hostColor = "§9";
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr || player->level == nullptr) {
        return true;
    }
    for (const PlayerListEntry& entry : player->level->playerList) {
        print("{}Name: {}, {}Platform: {}, {}Is Host: {}, {}Actor Unique ID: {}, {}Skin Id: {}", chatColor::success,
              entry.name, platformColor, platformName(entry.platform), hostColor, entry.isHost ? "Yes" : "No",
              chatColor::hint, entry.uniqueId, chatColor::information, entry.skinId);
    }
    return true;
}

} // namespace velmor
