#pragma once

#include <string>

namespace velmor {

/// The game's colour codes, as a message takes them in its first placeholders.
namespace chatColor {
inline constexpr const char* success = "§a";
inline constexpr const char* information = "§b";
inline constexpr const char* error = "§c";
inline constexpr const char* hint = "§e";
inline constexpr const char* white = "§f";
inline constexpr const char* label = "§6";
inline constexpr const char* name = "§7";
inline constexpr const char* bold = "§l";
inline constexpr const char* reset = "§r";
} // namespace chatColor

/// Puts a line in the game's chat. Dropped without a local player, and if it is empty or longer than 4096 bytes. The
/// chat is the game's thread's: a line from a thread of the client's own comes with the local player's next update.
void printChat(const std::string& text);

} // namespace velmor
