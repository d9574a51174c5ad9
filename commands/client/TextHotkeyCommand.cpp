#include "commands/client/TextHotkeyCommand.h"

#include "commands/client/KeyArgument.h"
#include "commands/client/RequireModule.h"
#include "core/base/LowerCase.h"
#include "modules/KeyNames.h"
#include "modules/gameplay/input/TextHotkey.h"

namespace velmor {

TextHotkeyCommand::TextHotkeyCommand()
    : Command("texthotkey", "Set, list, remove or clear text hotkeys for TextHotkey",
              "<set|remove|list|clear> [key] [message]", {"thk"}) {}

bool TextHotkeyCommand::execute(const Arguments& args) {
    const std::shared_ptr<TextHotkey> module = requireModule<TextHotkey>();
    const std::string& action = args.at(1);
    if (action == "list") {
        list(*module);
    } else if (action == "set" && args.size() >= 4) {
        set(*module, lowerCase(args[2]), joined(args, 3));
    } else if (action == "remove") {
        remove(*module, lowerCase(args.at(2)));
    } else if (action == "clear") {
        module->clearHotkeys();
        print("{}Cleared all text hotkeys", chatColor::success);
    } else {
        return false;
    }
    return true;
}

void TextHotkeyCommand::list(const TextHotkey& module) {
    const std::map<std::int32_t, std::string> hotkeys = module.hotkeys();
    if (hotkeys.empty()) {
        print("{}You don't have any text hotkeys!", chatColor::error);
        return;
    }
    print("{}Text hotkeys + messages:", chatColor::label);
    for (const auto& [code, message] : hotkeys) {
        print("{}{}: {}", chatColor::label, keyName(code), message);
    }
}

void TextHotkeyCommand::set(TextHotkey& module, const std::string& word, const std::string& message) {
    const std::optional<KeyArgument> key = readKeyArgument(word);
    if (!key) {
        return;
    }
    module.setHotkey(key->code, message);
    if (key->mouseDigit != 0) {
        print("{}Set \"{}\" to 'Mouse button {}'", chatColor::success, message, key->mouseDigit);
    } else {
        print("{}Set \"{}\" to '{}'", chatColor::success, message, word);
    }
}

void TextHotkeyCommand::remove(TextHotkey& module, const std::string& word) {
    const std::optional<KeyArgument> key = readKeyArgument(word);
    if (!key) {
        return;
    }
    module.removeHotkey(key->code);
    if (key->mouseDigit != 0) {
        print("{}Removed \"Mouse button {}\"", chatColor::success, key->mouseDigit);
    } else {
        print("{}Removed '{}'", chatColor::success, word);
    }
}

std::vector<std::string> TextHotkeyCommand::getCompletions(const Arguments& args) const {
    if (args.size() == 2) {
        return {"set", "remove", "list", "clear"};
    }
    const bool wantsKey = args.size() == 3 && (args[1] == "set" || args[1] == "remove");
    return wantsKey ? keyArgumentNames() : std::vector<std::string>();
}

} // namespace velmor
