#pragma once

#include "core/hooks/CodeStretch.h"
#include "core/host/Actor.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// The camera turns round the player, who goes on as he went. While it is on, what would turn him turns a look of its
/// own.
class Freelook final : public Module {
public:
    static constexpr std::string_view className = "Freelook";

    Freelook();

    [[nodiscard]] std::string_view getName() const override { return "Freelook"; }
    [[nodiscard]] bool isHold() const override { return readRelaxed(hold); }
    void onEnable() override;
    void onDisable() override;

    /// Turns the look, by degrees. On the thread that turns the view.
    void turn(const Rotation& by);
    /// Any thread.
    [[nodiscard]] Rotation look() const { return {readRelaxed(pitch_), readRelaxed(yaw_)}; }

    bool hold{true};

private:
    float pitch_{};
    float yaw_{};
    CodeWish playerStays_;
};

} // namespace velmor
