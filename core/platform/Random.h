#pragma once

#include <cstdint>

namespace velmor {

/// A number to seed a generator with: the process's if it offers one, otherwise from the system. Any thread; 0 if the
/// system has none.
[[nodiscard]] std::uint32_t randomSeed();

} // namespace velmor
