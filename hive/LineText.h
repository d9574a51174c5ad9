#pragma once

#include <string_view>

/// What there is to be looked for in a line of the server's.
namespace velmor {

[[nodiscard]] constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

[[nodiscard]] constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace velmor
