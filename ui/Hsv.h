#pragma once

#include "core/host/Geometry.h"

namespace velmor {

/// Hue, saturation and value, each from 0 to 1.
struct Hsv {
    float h{};
    float s{};
    float v{};
};

[[nodiscard]] Hsv toHsv(const Color& color);
/// With alpha 1.
[[nodiscard]] Color toColor(const Hsv& hsv);

} // namespace velmor
