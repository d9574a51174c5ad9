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

/// A colour that walks through the hues by one small step a request, whatever the time: those who share one walk move
/// it together.
class RainbowWalk {
public:
    Color next();

private:
    /// Unset while its alpha is below 1.
    Color color_;
};

} // namespace velmor
