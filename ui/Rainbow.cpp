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

Color timeRainbow(std::int64_t milliseconds) {
    constexpr std::int64_t turnMillis = 3000;
    const auto hue = static_cast<float>(milliseconds % turnMillis) / static_cast<float>(turnMillis);
    return toColor({hue, 0.5F, 1});
}

Color worldRainbow() {
    return timeRainbow(systemMilliseconds() + 1);
}

} // namespace velmor
