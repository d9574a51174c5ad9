#include "hive/LobbyCountdown.h"

#include "hive/LineText.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

namespace velmor {
namespace {

constexpr std::int32_t latchesBelow = 4;
/// Colours in front of the number, in bytes.
constexpr std::size_t numberPrefix = 6;

constexpr std::string_view green = "§a";

/// None for more digits than 32 bits hold.
std::optional<std::int32_t> readNumber(std::string_view digits) {
    if (!std::all_of(digits.begin(), digits.end(), isDigit)) {
        return std::nullopt;
    }
    std::int32_t number = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

/// The number that a green line ends in.
std::optional<std::int32_t> findNumber(std::string_view line) {
    // Of the colour's three bytes the first one doesn't matter.
    if (line.substr(1, 2) != green.substr(1) || line.ends_with("...")) {
        return std::nullopt;
    }
    const std::string_view last = line.substr(line.rfind(' ') + 1);
    return last.size() > numberPrefix ? readNumber(last.substr(numberPrefix)) : std::nullopt;
}

} // namespace

void LobbyCountdown::read(std::string_view line) {
    if (line.size() < green.size()) {
        return;
    }
    const std::optional<std::int32_t> found = findNumber(line);
    number_ = found.value_or(unknown);
    latched_ = found && *found < latchesBelow;
}

void LobbyCountdown::clear() {
    latched_ = false;
    number_ = unknown;
}

} // namespace velmor
