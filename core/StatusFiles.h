#pragma once

#include <string_view>

namespace velmor {

// Two files of one line each, from which a program outside the game sees where the player is. Nothing here fails: a
// file that can't be written stays as it is.

/// Settles where the files lie. Before this call nothing is written.
void prepareStatusFiles();

/// The server that the player is on, and his name.
void writeStatusFiles(std::string_view server, std::string_view name);
/// "null" in both: no player. May be called while the library is being unloaded or the process ends.
void clearStatusFiles();

} // namespace velmor
