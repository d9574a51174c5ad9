#pragma once

#include <cstdint>
#include <string_view>

namespace velmor {

/// The name of one of the game's numbered sounds; empty for a number that is none. Good for as long as the library is.
[[nodiscard]] std::string_view soundName(std::int32_t event);

} // namespace velmor
