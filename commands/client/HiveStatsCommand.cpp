#include "commands/client/HiveStatsCommand.h"

#include "core/base/LowerCase.h"
#include "core/base/Scrambled.h"
#include "hive/HiveSession.h"
#include "hive/StatsRequests.h"

namespace velmor {

HiveStatsCommand::HiveStatsCommand()
    : Command("hivestats", "Shows Hive stats for a user", "<game> <all|monthly> <name>", {"hs"}) {}

bool HiveStatsCommand::execute(const Arguments& args) {
    if (args.size() < 3 || args[1].empty() || args[2].empty()) {
        return false;
    }
    // Where the player is, is the game's to know: its thread asks.
    StatsRequest request{lowerCase(args[1]), lowerCase(args[2]), joined(args, 3), isOnTheHive()};
    if (request.period != "all" && request.period != "monthly") {
        print("{}.hivestats {} <all|monthly> {}", chatColor::error, request.game, request.player);
        return true;
    }
    // The service has a document of all games, but not one that could be told in lines.
    if (request.game == "all" || !statsGame(request.game)) {
        print(fmt::runtime(scrambled<"{}TheHive has no game \"{}\"">()), chatColor::error, request.game);
        return true;
    }
    print(fmt::runtime(scrambled<"{}Asking for the statistics...">()), chatColor::information);
    const std::string failure = statsFailure(request.player);
    if (!statsRequests().start(std::move(request))) {
        printChat(failure);
    }
    return true;
}

} // namespace velmor
