#include "ui/Rainbow.h"

#include "core/platform/Clock.h"
#include "ui/Hsv.h"

namespace velmor {

Color RainbowWalk::next() {
    constexpr Color startColor{0.2F, 0.2F, 1.0F, 1.0F};
    constexpr float hueStep = 0.0015F;
    if (color_.a < 1.0F) {
        color_ = startColor;
    }
    Hsv hsv = toHsv(color_);
    hsv.h += hueStep;
    if (hsv.h >= 1.0F) {
        hsv.h = 0;
    }
    color_ = toColor(hsv);
    return color_;
}

Color timeRainbow(std::int64_t milliseconds, std::int64_t turnMillis, float saturation) {
    const auto hue = static_cast<float>(milliseconds % turnMillis) / static_cast<float>(turnMillis);
    return toColor({hue, saturation, 1});
}

Color worldRainbow() {
    return timeRainbow(systemMilliseconds() + 1);
}

} // namespace velmor
