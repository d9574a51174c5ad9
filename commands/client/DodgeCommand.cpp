#include "commands/client/DodgeCommand.h"

#include "hive/DodgeList.h"

namespace velmor {

DodgeCommand::DodgeCommand() : Command("dodge", "Add/Remove/List dodged players", "<add|list|remove|clear> [player]") {}

bool DodgeCommand::execute(const Arguments& args) {
    const std::string& action = args.at(1);
    if (action == "add") {
        return add(joined(args, 2));
    }
    if (action == "remove") {
        return remove(joined(args, 2));
    }
    if (action == "list") {
        list();
        return true;
    }
    if (action == "clear") {
        dodgeList().clearDodged();
        print("{}Cleared dodged", chatColor::success);
        return true;
    }
    return false;
}

bool DodgeCommand::add(const std::string& player) {
    if (!DodgeList::isValid(player)) {
        return false;
    }
    if (dodgeList().isDodged(player)) {
        print("{}{} is already dodged", chatColor::error, player);
    } else {
        dodgeList().addDodged(player);
        print("{}{} is now dodged", chatColor::success, player);
    }
    return true;
}

bool DodgeCommand::remove(const std::string& player) {
    if (!DodgeList::isValid(player)) {
        return false;
    }
    if (dodgeList().removeDodged(player)) {
        print("{}{} isn't dodged anymore", chatColor::success, player);
    } else {
        print("{}{} isn't dodged", chatColor::error, player);
    }
    return true;
}

void DodgeCommand::list() {
    const std::vector<std::string> players = dodgeList().names();
    if (players.empty()) {
        print("{}Nobody is dodged", chatColor::error);
        return;
    }
    print("{}Dodged:", chatColor::label);
    for (const std::string& player : players) {
        print("{}{}", chatColor::label, player);
    }
}

} // namespace velmor
