#include "commands/client/SetPrefixCommand.h"

#include "core/base/Relaxed.h"
#include "modules/CommandPrefix.h"

namespace velmor {

SetPrefixCommand::SetPrefixCommand()
    : Command("setprefix", "Set the prefix for client commands", "<prefix>", {"prefix"}) {}

bool SetPrefixCommand::execute(const Arguments& args) {
    const std::string& prefix = args.at(1);
    if (prefix.size() != 1 || !isCommandPrefix(prefix.front())) {
        return false;
    }
    writeRelaxed(commandPrefix, prefix.front());
    print("{}Set prefix to {}{}", chatColor::success, chatColor::name, prefix);
    return true;
}

} // namespace velmor
