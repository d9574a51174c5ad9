#include "commands/client/BindCommand.h"

#include "commands/client/KeyArgument.h"
#include "core/base/LowerCase.h"
#include "modules/ModuleManager.h"

namespace velmor {

BindCommand::BindCommand() : Command("bind", "Binds modules to specific keys", "<module> <key>", {"b"}) {}

bool BindCommand::execute(const Arguments& args) {
    if (args.size() < 2 || args[1].empty()) {
        return false;
    }
    const std::shared_ptr<Module> module = moduleManager().getModuleByName(args[1]);
    if (module == nullptr) {
        print("{}Could not find module with name: {}", chatColor::error, args[1]);
    } else if (args.size() == 2) {
        print("{}{} is currently bound to {}", chatColor::error, module->getDisplayName(),
              keyCharacter(module->getKey()));
    } else {
        bind(*module, lowerCase(args[2]));
    }
    return true;
}

void BindCommand::bind(Module& module, const std::string& word) {
    if (word == "none") {
        module.setKey(0);
        print("{}Successfully unbound {}!", chatColor::success, module.getDisplayName());
        return;
    }
    const std::optional<KeyArgument> key = readKeyArgument(word);
    if (!key) {
        return;
    }
    module.setKey(key->code);
    if (key->mouseDigit != 0) {
        print("{}The keybind of {} is now 'Mouse button {}'", chatColor::success, module.getDisplayName(),
              key->mouseDigit);
    } else {
        print("{}The keybind of {} is now '{}'", chatColor::success, module.getDisplayName(),
              word.size() == 1 ? keyCharacter(key->code) : word);
    }
}

std::vector<std::string> BindCommand::getCompletions(const Arguments& args) const {
    if (args.size() == 3) {
        return keyArgumentNames();
    }
    std::vector<std::string> names;
    if (args.size() == 2) {
        for (const auto& module : moduleManager().getSorted()) {
            names.push_back(lowerCase(module->shownName));
        }
    }
    return names;
}

} // namespace velmor
