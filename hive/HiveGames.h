#pragma once

#include <string>
#include <string_view>

namespace velmor {

/// The name of the game of a server with that code; the code itself if it is none that has one.
[[nodiscard]] std::string hiveGameName(std::string_view code);

} // namespace velmor
