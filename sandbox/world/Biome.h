#pragma once

#include <cstdint>
#include <string_view>

namespace sandbox {

struct Biome {
    std::string_view name;
    /// Alpha, red, green, blue, from the highest byte down.
    std::uint32_t color{};
    /// Tint of grass and leaves, as above.
    std::uint32_t foliage{};
    /// From 0, where it snows, to 1, where it never rains.
    float temperature{};
};

} // namespace sandbox
