#include "commands/client/EjectCommand.h"

#include "core/Client.h"

namespace velmor {

EjectCommand::EjectCommand()
    : Command("eject", "Removes the client from the game. Using \"silent\" as a parameter will remove the ejected text",
              "[silent]", {"uninject"}) {}

bool EjectCommand::execute(const Arguments& args) {
    requestEject(args.size() > 1 && args[1] == "silent");
    return true;
}

} // namespace velmor
