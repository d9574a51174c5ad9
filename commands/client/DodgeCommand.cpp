#include "commands/client/DodgeCommand.h"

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
        tell(dodgeList().clearDodged(), "Cleared dodged", "");
        return true;
    }
    return false;
}

bool DodgeCommand::add(const std::string& player) {
    if (!DodgeList::isValid(player)) {
        return false;
    }
    tell(dodgeList().addDodged(player), player + " is now dodged", player + " is already dodged");
    return true;
}

bool DodgeCommand::remove(const std::string& player) {
    if (!DodgeList::isValid(player)) {
        return false;
    }
    tell(dodgeList().removeDodged(player), player + " isn't dodged anymore", player + " isn't dodged");
    return true;
}

void DodgeCommand::tell(DodgeChange change, const std::string& done, const std::string& notNeeded) {
    switch (change) {
    case DodgeChange::Done:
        print("{}{}", chatColor::success, done);
        break;
    case DodgeChange::NotNeeded:
        print("{}{}", chatColor::error, notNeeded);
        break;
    case DodgeChange::NotStored:
        print("{}Could not change the dodge list!", chatColor::error);
        break;
    }
}

void DodgeCommand::list() {
    if (!dodgeList().load()) {
        print("{}Could not read the dodge list!", chatColor::error);
        return;
    }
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
