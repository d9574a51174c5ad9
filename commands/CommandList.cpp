#include "commands/CommandList.h"

#include "commands/Command.h"

#include <algorithm>

namespace velmor {

void CommandList::add(std::int32_t id, std::shared_ptr<Command> command) {
    if (!commands.emplace(id, command).second) {
        return;
    }
    const auto place = std::lower_bound(sorted.begin(), sorted.end(), command, [](const auto& left, const auto& right) {
        return left->getName() < right->getName();
    });
    sorted.insert(place, std::move(command));
}

Command* CommandList::find(const std::string& word) const {
    for (const auto& [id, command] : commands) {
        const std::vector<std::string>& aliases = command->getAliases();
        if (std::find(aliases.begin(), aliases.end(), word) != aliases.end()) {
            return command.get();
        }
    }
    return nullptr;
}

} // namespace velmor
