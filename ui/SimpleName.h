#pragma once

#include <string>
#include <string_view>

namespace velmor {

/// Appends a name of the game's as people write it: "iron_golem" as "Iron Golem".
void appendSimpleName(std::string& text, std::string_view name);

} // namespace velmor
