#include "modules/gameplay/camera/Zoom.h"

#include "core/Client.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

constexpr float strongest = 0.15F;
constexpr float noZoom = 1;

/// How fast a dynamic animation goes over `distance`, as a share of its speed: never so slow that it stands still.
float pace(float distance) {
    return std::max(0.05F, std::abs(distance));
}

} // namespace

Zoom::Zoom() : Module(0, 0, "Zoom in or out") {
    const auto animated = [this] { return animation; };
    addFloat("Strength", "The initial zoom multiplier (lower = stronger zoom)", &strength, strongest, noZoom);
    addBool("Animation", "Animates the zooming", &animation);
    addBool("Dynamic speed", "Dynamic animation speed (zooming in = slower, zooming out = faster)", &dynamicSpeed,
            animated);
    addBool("Animation on disable", "Animation when disabling the mod", &animationOnDisable, animated);
    addFloat("Animation speed", "", &animationSpeed, 0.5F, 16, animated);
    addBool("Scroll", "Scroll to increase/decrease Zoom strength", &scroll);
    addBool("Adjust camera sensitivity", "", &adjustSensitivity);
    addBool("Smooth camera", "Smoothes camera movement", &smoothCamera);
    addFloat("Camera sensitivity multiplier", "", &sensitivityMultiplier, 0.1F, 5, [this] { return smoothCamera; });
}

void Zoom::onEnable() {
    targetFactor_ = previousTarget_ = strength;
    scrollOffset_ = 0;
    setFactor(noZoom);
    closing_ = false;
}

void Zoom::onDisable() {
    if (animation && animationOnDisable) {
        enabled.set(true);
        closing_ = true;
    }
}

void Zoom::onRender(UiRenderContext* /*context*/) {
    const float step = client.frameDeltaSeconds * animationSpeed;
    if (!animation) {
        setFactor(targetFactor_);
        if (closing_) {
            enabled.set(false);
        }
    } else if (closing_) {
        close(step);
    } else {
        approach(step);
    }
}

void Zoom::close(float step) {
    const float c = factor() + step * (dynamicSpeed ? pace(previousTarget_ - factor()) : 1);
    setFactor(std::min(c, noZoom));
    if (c >= noZoom) {
        enabled.set(false);
    }
}

void Zoom::approach(float step) {
    const float c = factor();
    if (c > targetFactor_) {
        setFactor(std::max(c - step * (dynamicSpeed ? pace(targetFactor_ - c) : 1), targetFactor_));
    } else if (c < targetFactor_) {
        setFactor(std::min(c + step * (dynamicSpeed ? pace(previousTarget_ - c) : 1), targetFactor_));
    }
}

void Zoom::onScroll(bool up, bool* cancel) {
    constexpr float notch = 0.05F;
    if (readLocalPlayer() == nullptr || !scroll) {
        return;
    }
    *cancel = true;
    scrollOffset_ += up ? -notch : notch;
    const float sum = scrollOffset_ + strength;
    if (sum <= strongest) {
        scrollOffset_ = strongest - strength;
    } else if (sum >= noZoom) {
        scrollOffset_ = noZoom - strength;
    }
    previousTarget_ = targetFactor_;
    targetFactor_ = strength + scrollOffset_;
}

} // namespace velmor
