#include "core/host/GameChat.h"

#include "core/host/GameFunctions.h"

namespace velmor {

void displayClientMessage(GameGui& gui, const std::string& text) {
    constexpr std::size_t longest = 4096;
    if (!text.empty() && text.size() <= longest) {
        game::displayClientMessage(&gui, &text);
    }
}

} // namespace velmor
