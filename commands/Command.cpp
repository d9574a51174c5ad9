#include "commands/Command.h"

namespace velmor {

Command::Command(std::string name, std::string description, std::string usage, std::vector<std::string> otherAliases)
    : name(std::move(name)), description(std::move(description)), usage(std::move(usage)),
      aliases(std::move(otherAliases)) {
    aliases.insert(aliases.begin(), this->name);
}

Command::~Command() = default;

std::vector<std::string> Command::getCompletions(const Arguments& /*args*/) const {
    return {};
}

std::string Command::joined(const Arguments& args, std::size_t first) {
    std::string text;
    for (std::size_t i = first; i < args.size(); ++i) {
        text += (i == first ? "" : " ") + args[i];
    }
    return text;
}

} // namespace velmor
