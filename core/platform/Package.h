#pragma once

#include <cstdint>

namespace velmor {

/// The version of the installed game; all 0 where the process does not tell.
struct PackageVersion {
    std::uint16_t major{};
    std::uint16_t minor{};
    std::uint16_t build{};
    std::uint16_t revision{};
};

[[nodiscard]] PackageVersion packageVersion();

} // namespace velmor
