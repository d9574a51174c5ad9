#include "commands/client/SeedCommand.h"

#include "core/Client.h"
#include "core/SystemHelpers.h"
#include "core/host/Actor.h"
#include "core/host/World.h"

namespace velmor {

SeedCommand::SeedCommand() : Command("seed", "Shows you the seed of the world", "[copy]") {}

bool SeedCommand::execute(const Arguments& args) {
    const LocalPlayer* const player = readLocalPlayer();
    if (player == nullptr || player->level == nullptr) {
        return true;
    }
    const std::string seed = std::to_string(player->level->seed);
    print("{}Seed: {}{}", chatColor::success, chatColor::name, seed);
    if (args.size() > 1 && args[1] == "copy") {
        copyToClipboard(seed);
        print("{}Copied seed to clipboard!", chatColor::success);
    }
    return true;
}

} // namespace velmor
