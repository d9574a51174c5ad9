#pragma once

#include <string>

/// What the client says to the server in the player's name. It goes out as a packet, past the chat screen: nothing of
/// it is taken for a command of the client. Without a local player nothing goes out. On a thread of the game's.
namespace velmor {

void sendChatMessage(const std::string& message);

/// `command` has its slash in front.
void sendServerCommand(const std::string& command);

} // namespace velmor
