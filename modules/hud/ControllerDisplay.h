#pragma once

#include "modules/hud/InputDisplay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmor {

/// A whole gamepad with what is pressed on it. The element's size leaves out a little of the right face button.
class ControllerDisplay final : public InputDisplay {
public:
    static constexpr std::string_view className = "ControllerDisplay";

    ControllerDisplay();

    [[nodiscard]] std::string_view getName() const override { return "ConDisplay"; }
    void onEnable() override;
    void setDefaultPosition() override { placeFirst(Anchor::BottomLeft, 80, 84); }
    void render() override;
    [[nodiscard]] Vec2 getSize() const override;

    EnumChoices buttonLayout{this};
    Color background{0.2F, 0.2F, 0.2F, 1};
    Color pressed{1, 0, 0, 1};
    Color stickUnpressed{0.6F, 0.6F, 0.6F, 1};
    Color stickPressed{0.8F, 0.8F, 0.8F, 1};

private:
    /// The buttons by their numbers, then the two triggers.
    static constexpr std::size_t buttonCount = 12;
    static constexpr std::size_t cellCount = buttonCount + 2;
    using Colors = std::array<Color, cellCount>;
    struct Places;

    [[nodiscard]] std::int32_t layout() const { return buttonLayout.current().id; }
    [[nodiscard]] float boxHeight() const;
    [[nodiscard]] Places layOut() const;
    [[nodiscard]] Colors fadeCells();
    void drawBoxes(const Places& places, const Colors& colors) const;
    void drawSticks(const Places& places, const Colors& colors) const;
    void drawDirectionPad(const Places& places, const Colors& colors) const;
    void drawFaceButtons(const Places& places, const Colors& colors) const;
    void drawShape(std::size_t button, Vec2 center) const;
    void drawTriangle(Vec2 center) const;
    void drawLabels(const Places& places);

    Colors cells_{};
};

} // namespace velmor
