#include "commands/client/UnbindCommand.h"

#include "modules/ModuleManager.h"

namespace velmor {

UnbindCommand::UnbindCommand() : Command("unbind", "unbind modules", "<module|all>") {}

bool UnbindCommand::execute(const Arguments& args) {
    if (args.size() < 2 || args[1].empty()) {
        return false;
    }
    if (args[1] == "all") {
        unbindAll(args.size() > 2 && args[2] == "force");
    } else if (const std::shared_ptr<Module> module = moduleManager().getModuleByName(args[1])) {
        module->setKey(0);
        print("{}Successfully unbound {}!", chatColor::success, module->getDisplayName());
    } else {
        print("{}Could not find module with name: {}", chatColor::error, args[1]);
    }
    return true;
}

void UnbindCommand::unbindAll(bool confirmed) {
    if (!confirmed) {
        print("{}Are you sure? This will unbind {}ALL{}{} modules!", chatColor::error, chatColor::bold,
              chatColor::reset, chatColor::error);
        print("{}Use {}.unbind all force{} to unbind all modules", chatColor::error, chatColor::white,
              chatColor::error);
        return;
    }
    for (Module* module : moduleManager().getModules()) {
        module->setKey(0);
    }
    print("{}Unbound all modules!", chatColor::hint);
}

} // namespace velmor
