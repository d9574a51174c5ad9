#include "ui/Hsv.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

// Keeps grey and black from dividing by zero.
constexpr float tiny = 1e-20F;

} // namespace

Hsv toHsv(const Color& color) {
    const float highest = std::max({color.r, color.g, color.b});
    const float lowest = std::min({color.r, color.g, color.b});
    const float chroma = highest - lowest;
    const float divisor = 6.0F * chroma + tiny;
    float hue = 0;
    if (highest == color.r) {
        hue = (color.g - color.b) / divisor;
    } else if (highest == color.g) {
        hue = (color.b - color.r) / divisor + 1.0F / 3.0F;
    } else {
        hue = (color.r - color.g) / divisor + 2.0F / 3.0F;
    }
    return {hue < 0 ? hue + 1 : hue, chroma / (highest + tiny), highest};
}

Color toColor(const Hsv& hsv) {
    const float v = hsv.v;
    if (hsv.s == 0) {
        return {v, v, v, 1};
    }
    const float position = std::fmod(hsv.h, 1.0F) / 0.16666667F;
    // A hue that isn't a number has no sector.
    const int sector = std::isfinite(position) ? static_cast<int>(std::floor(position)) : 0;
    const float f = position - static_cast<float>(sector);
    const float p = v * (1 - hsv.s);
    const float q = v * (1 - hsv.s * f);
    const float t = v * (1 - hsv.s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1};
    case 1:
        return {q, v, p, 1};
    case 2:
        return {p, v, t, 1};
    case 3:
        return {p, q, v, 1};
    case 4:
        return {t, p, v, 1};
    default:
        return {v, p, q, 1};
    }
}

} // namespace velmor
