#pragma once

#include <chrono>
#include <cstdint>

namespace velmor {

/// The process's own clock where it has one (it may stand still), otherwise the system's.
[[nodiscard]] std::int64_t steadyNanoseconds();
/// Since 1970.
[[nodiscard]] std::int64_t systemMilliseconds();
/// Returns when that time has gone by on the same clock.
void sleepFor(std::chrono::milliseconds duration);

} // namespace velmor
