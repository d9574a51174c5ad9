#pragma once

#include "modules/hud/InputDisplay.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

/// The keys that the player moves by, and the two mouse buttons with their clicks of the last second.
class Keystrokes final : public InputDisplay {
public:
    static constexpr std::string_view className = "Keystrokes";

    Keystrokes();

    [[nodiscard]] std::string_view getName() const override { return "Keystrokes"; }
    void onEnable() override;
    void setDefaultPosition() override { placeFirst(Anchor::BottomLeft, 10, 84); }
    void render() override;
    [[nodiscard]] Vec2 getSize() const override;

    Color pressed{0.2745F, 0, 0.6667F, 1};
    Color unpressed{0.6941F, 0.0157F, 0.9765F, 1};
    bool jump{true};
    bool mouse{true};
    bool leftClicks{true};
    bool rightClicks{true};

private:
    static constexpr std::size_t actionCount = 5;
    static constexpr std::size_t mouseButtonCount = 2;

    void drawKey(std::size_t key, Vec2 position, const Color& color);
    void drawMouseButton(std::size_t button, Vec2 position, const Color& color);
    /// `place` and `extent` are those at a size of 1.
    void drawBox(std::size_t cell, Vec2 position, Vec2 place, Vec2 extent, bool isDown);

    /// Forward, left, back, right and jump.
    const std::array<std::string, actionCount> actions_;
    /// The actions, then the mouse buttons.
    std::array<Color, actionCount + mouseButtonCount> cells_{};
};

} // namespace velmor
