#include "core/Notification.h"

#include "core/base/Relaxed.h"

#include <algorithm>
#include <cmath>

namespace velmor {

void Notification::setDuration(float seconds) {
    const float usable = std::isnan(seconds) ? 0 : seconds;
    writeRelaxed(timeLeft, usable);
    writeRelaxed(duration, usable);
}

void Notification::stepSlide(float dt, float speed) {
    constexpr float notStarted = -1.0F;
    constexpr float alphaKept = 0.65F;
    constexpr float invisible = 0.001F;
    // More than a second changes nothing, and what isn't a number would hold the card for ever.
    const float step = (dt > 0 ? std::min(dt, 1.0F) : 0) * speed;
    if (slide == notStarted && !slidingIn) {
        slide = speed;
        slidingIn = true;
    }
    if (slidingIn) {
        slide -= step;
        if (slide <= 0) {
            slide = 0;
            slidingIn = false;
        }
    } else if (slidingOut) {
        slide += step;
        if (slide >= speed) {
            slidingOut = false;
            alive = false;
        }
    } else {
        alpha = targetAlpha - (targetAlpha - alpha) * alphaKept;
        if (targetAlpha == 0 && alpha < invisible) {
            slidingOut = true;
        }
    }
}

void Notification::countTime(std::uint64_t nowMs) {
    constexpr float opaque = 0.9F;
    float left = readRelaxed(timeLeft);
    if (lastTickMs == 0 && !isSliding()) {
        lastTickMs = nowMs;
    }
    if (targetAlpha == 1.0F) {
        if (left <= 0 && left > -1.0F) {
            targetAlpha = 0;
        }
        if (left > 0 && alpha > opaque && !isSliding()) {
            left -= static_cast<float>(nowMs - lastTickMs) / 1000.0F;
            lastTickMs = nowMs;
            writeRelaxed(timeLeft, left);
        }
    }
    if (left < 0) {
        writeRelaxed(timeLeft, 0.0F);
        slidingOut = true;
    }
}

float Notification::elapsedShare() const {
    const float whole = readRelaxed(duration);
    return whole > 0 && std::isfinite(whole) ? std::clamp((whole - readRelaxed(timeLeft)) / whole, 0.0F, 1.0F) : 0;
}

} // namespace velmor
