#pragma once

#include <string>

namespace velmor {

class GameGui;

/// Shows a line in the chat. A text of length 0 or above 4096 is dropped without a word.
void displayClientMessage(GameGui& gui, const std::string& text);

} // namespace velmor
