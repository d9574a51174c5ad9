#pragma once

#include "core/host/Screens.h"

#include <optional>
#include <string>
#include <vector>

namespace velmor {

class CommandList;

/// What a line that is being typed may become. `line` stands without its prefix.
///
/// While it has no blank the aliases of the commands are offered, in the order of the commands' names; behind a blank
/// it is what the command itself offers for the word. Words that begin with what is typed come before words that have
/// it further back.

/// The line with its last word completed to the first fit; none if nothing fits.
[[nodiscard]] std::optional<std::string> completeLine(const CommandList& commands, const std::string& line);

[[nodiscard]] std::vector<ChatSuggestion> suggestLines(const CommandList& commands, const std::string& line);

/// The words of a line: what stands between its blanks.
[[nodiscard]] std::vector<std::string> splitWords(const std::string& line);

} // namespace velmor
