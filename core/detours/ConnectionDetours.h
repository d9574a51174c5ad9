#pragma once

#include <string>

namespace velmor {

/// The game is about to connect to the server at `address`; there is no world of it yet. Waits for the content server,
/// if there is one, and switches off what the server doesn't want. On the game's thread.
void detourConnect(void* network, void* session, void* request, void* options, const std::string* address);

} // namespace velmor
