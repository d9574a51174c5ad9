#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// A smaller field of view while the key is down. With its animation on it goes on after the key was let go: the module
/// stays on until the view has come back, and is then off.
class Zoom final : public Module {
public:
    static constexpr std::string_view className = "Zoom";

    Zoom();

    [[nodiscard]] std::string_view getName() const override { return "Zoom"; }
    [[nodiscard]] bool isHold() const override { return true; }
    void onEnable() override;
    void onDisable() override;
    void onRender(UiRenderContext* context) override;
    /// With the interface hidden the animation has to end as well.
    void onFrameEnd(UiRenderContext* context) override { onRender(context); }
    void onScroll(bool up, bool* cancel) override;

    /// What the field of view is multiplied by while the module is on. Any thread.
    [[nodiscard]] float factor() const { return readRelaxed(currentFactor_); }

    float strength{0.5F};
    bool animation{true};
    bool dynamicSpeed{};
    bool animationOnDisable{true};
    float animationSpeed{3};
    bool scroll{};
    bool adjustSensitivity{};
    bool smoothCamera{};
    float sensitivityMultiplier{1};

private:
    void close(float step);
    void approach(float step);
    void setFactor(float factor) { writeRelaxed(currentFactor_, factor); }

    float scrollOffset_{};
    float targetFactor_{};
    float previousTarget_{};
    bool closing_{};
    float currentFactor_{0.5F};
};

} // namespace velmor
