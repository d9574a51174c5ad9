#pragma once

#include "core/host/GameTypes.h"

#include <memory>
#include <string>

/// What the user types into the game's chat box. On the game's thread.
namespace velmor {

void detourChatSubmit(ChatScreen* screen, const std::string* line);
void detourChatComplete(ChatScreen* screen);
void detourChatSuggest(ChatSuggestions* list, std::shared_ptr<ChatScreen>* screen, const std::string* typed);

} // namespace velmor
