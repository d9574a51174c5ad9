#include "modules/hud/Chat.h"

#include "core/base/Scrambled.h"

namespace velmor {

Chat::Chat() : ControlHudModule("Modifies the chat", scrambled<"Chat">(), scrambled<"chat_panel">()) {
    addBool("Disable", "Disables the chat from being rendered", &disable);
    addBool("No background", "Removes the background from chat messages", &noBackground);
    addMove("Makes the chat movable");
}

} // namespace velmor
