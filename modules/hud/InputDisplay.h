#pragma once

#include "ui/FontHudModule.h"
#include "ui/Rainbow.h"

#include <string>
#include <string_view>

namespace velmor {

/// An element that shows what the player's hands do: the look of its texts and boxes, and colours that fade with each
/// press. A member keeps a colour, its cell, for each key.
class InputDisplay : public FontHudModule {
public:
    bool shadow{};
    bool rainbow{};
    Color textColor{1, 1, 1, 1};
    float size{1.0F};
    /// The step of an arc in degrees.
    float smoothness{10.0F};
    /// In UI units, at any size.
    float radius{4.2F};
    bool animation{true};
    /// In parts of the way a second.
    float animationSpeed{6.0F};

protected:
    InputDisplay(const std::string& description, const std::string& radiusDescription);

    /// On any thread: a config may switch an element on while it is drawn.
    static void setCell(Color& cell, const Color& color);
    /// Moves `cell` on by one frame towards the colour that it should have, and gives what to draw. After a frame that
    /// took long the cell shoots past that colour; what is drawn stays a colour.
    Color fadeColor(Color& cell, const Color& pressed, const Color& unpressed, bool isDown) const;

    /// The colour of the texts in this frame. Moves the element's rainbow on, whether it shows it or not.
    Color nextTextColor();
    void drawLabel(std::string_view text, Vec2 center, const Color& color) const;

private:
    RainbowWalk walk_;
};

} // namespace velmor
