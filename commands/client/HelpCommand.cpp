#include "commands/client/HelpCommand.h"

#include "commands/CommandManager.h"
#include "core/base/Relaxed.h"
#include "modules/CommandPrefix.h"

namespace velmor {

HelpCommand::HelpCommand() : Command("help", "Lists all commands", "", {"h"}) {}

bool HelpCommand::execute(const Arguments& /*args*/) {
    constexpr const char* italic = "§o";
    constexpr const char* rule = "==========";
    print("{}", rule);
    for (const auto& command : commandManager().getSorted()) {
        print("{}{} - {}{}", chatColor::name, readRelaxed(commandPrefix) + command->getName(), italic,
              command->getDescription());
    }
    print("{}", rule);
    return true;
}

} // namespace velmor
