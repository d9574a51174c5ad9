#include "core/detours/DetourGroups.h"

#include "commands/CommandManager.h"
#include "core/Client.h"
#include "core/detours/GameHook.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/Screens.h"
#include "modules/FindModule.h"
#include "modules/gameplay/chat/AntiSpam.h"
#include "modules/gameplay/chat/MessageLogger.h"
#include "modules/gameplay/chat/Nick.h"
#include "ui/LineBuffer.h"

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

void detourChatLine(GameGui* gui, ChatMessage* message) {
    if (const MessageLogger* const logger = findEnabled<MessageLogger>()) {
        logger->log(message->text);
    }
    if (AntiSpam* const antiSpam = findEnabled<AntiSpam>()) {
        antiSpam->count(*gui, message->text);
    }
    moduleManager().fireChatLine(message->text);
    trampoline<game::addChatLine>()(gui, message);
}

/// Calls `draw` with the text, or with what Nick makes of it.
template <typename Draw>
void drawNicked(const std::string& text, Draw draw) {
    const Nick* const nick = findEnabled<Nick>();
    if (nick == nullptr) {
        draw(&text);
        return;
    }
    const LineBuffer copy;
    copy.text = text;
    nick->rewriteText(copy.text);
    draw(&copy.text);
}

void detourTextDrawA(void* renderer, const std::string* text, const Vec2* position) {
    drawNicked(*text, [&](const std::string* drawn) { trampoline<game::drawLabelText>()(renderer, drawn, position); });
}

void detourTextDrawB(void* renderer, const std::string* text, const Vec3* position) {
    drawNicked(*text, [&](const std::string* drawn) { trampoline<game::drawNameText>()(renderer, drawn, position); });
}

} // namespace

void installChatDetours() {
    installHook<game::submitChatLine, detourChatSubmit>();
    installHook<game::completeChatText, detourChatComplete>();
    installHook<game::rebuildChatSuggestions, detourChatSuggest>();
    installHook<game::addChatLine, detourChatLine>();
    installHook<game::drawLabelText, detourTextDrawA>();
    installHook<game::drawNameText, detourTextDrawB>();
}

} // namespace velmor
