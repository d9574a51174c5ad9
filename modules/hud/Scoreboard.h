#pragma once

#include "ui/ControlHudModule.h"

#include <map>
#include <string>
#include <string_view>

namespace velmor {

/// The game's scoreboard at the side, moved, or hidden in part or whole.
class Scoreboard final : public ControlHudModule {
public:
    static constexpr std::string_view className = "Scoreboard";
    /// The name of a control and that of its parent.
    using ControlNames = std::map<std::string, std::string>;

    Scoreboard();

    [[nodiscard]] std::string_view getName() const override { return "Scoreboard"; }

    /// Whether `names` has the control under its parent.
    [[nodiscard]] static bool has(const ControlNames& names, const UiControl& control);

    bool disable{};
    bool noBackground{};
    bool noNumbers{};

    // What the sidebar held when it was last found.
    ControlNames backgroundControls;
    ControlNames textControls;

private:
    [[nodiscard]] const std::string& controlName() const override;
    void onCapture(const UiControl& captured) override;

    const std::string hiveControlName_;
};

} // namespace velmor
