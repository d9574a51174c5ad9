#pragma once

#include <cstdint>

namespace velmor {

/// A moment by the clock on the user's wall.
struct LocalTime {
    int year{};
    int month{}; ///< 1 to 12.
    int day{};   ///< 1 to 31.
    int hour{};  ///< 0 to 23.
    int minute{};
    int second{};
};

/// `milliseconds` since 1970, as systemMilliseconds() gives them. All zero for a moment that no calendar holds.
[[nodiscard]] LocalTime localTime(std::int64_t milliseconds);

} // namespace velmor
