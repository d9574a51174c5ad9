#include "core/detours/DetourGroups.h"

#include "commands/CommandManager.h"
#include "core/Client.h"
#include "core/detours/GameHook.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/Screens.h"

namespace velmor {
namespace {

/// The chat screen hands in a line.
void detourChatSubmit(ChatScreen* screen, const std::string* line) {
    if (!commandManager().submit(*line)) {
        trampoline<game::submitChatLine>()(screen, line);
    }
}

void detourChatComplete(ChatScreen* screen) {
    const bool onKeyboard = client.gameClient->inputMode == InputMode::KeyboardAndMouse;
    if (std::optional<std::string> text =
            onKeyboard ? commandManager().completeText(screen->typedText) : std::nullopt) {
        screen->typedText = std::move(*text);
        screen->textChanged = true;
    } else {
        trampoline<game::completeChatText>()(screen);
    }
}

void detourChatSuggest(ChatSuggestions* list, std::shared_ptr<ChatScreen>* screen, const std::string* typed) {
    if (CommandManager::isCommandLine(*typed)) {
        list->entries = commandManager().suggestionsFor(*typed);
    } else {
        trampoline<game::rebuildChatSuggestions>()(list, screen, typed);
    }
}

} // namespace

void installChatDetours() {
    installHook<game::submitChatLine, detourChatSubmit>();
    installHook<game::completeChatText, detourChatComplete>();
    installHook<game::rebuildChatSuggestions, detourChatSuggest>();
}

} // namespace velmor
