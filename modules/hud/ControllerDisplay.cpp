#include "modules/hud/ControllerDisplay.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/host/Render.h"
#include "modules/InputState.h"
#include "ui/Arc.h"
#include "ui/Batch.h"
#include "ui/Ellipse.h"
#include "ui/Lines.h"
#include "ui/RoundedRect.h"
#include "ui/Shapes.h"
#include "ui/Text.h"
#include "ui/Vertices.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

/// The entries of the "Button layout" setting.
enum Layout : std::uint8_t { generic, xbox, playStation, nintendoSwitch };

// The game's numbers of the buttons.
constexpr std::size_t crossButton = 0;
constexpr std::size_t circleButton = 1;
constexpr std::size_t squareButton = 2;
constexpr std::size_t triangleButton = 3;
constexpr std::size_t firstArm = 4;
constexpr std::size_t firstStick = 8;
constexpr std::size_t firstShoulder = 10;
constexpr std::size_t firstTrigger = 12;

constexpr std::size_t sides = 2;
using Labels = std::array<const char*, sides>;

/// Left and right, by layout.
struct LayoutLabels {
    Labels triggers;
    Labels shoulders;
    Labels sticks;
};
constexpr std::array<LayoutLabels, 4> labelsOfLayouts{{
    {{"LT", "RT"}, {"LS", "RS"}, {"LS", "RS"}},
    {{"LT", "RT"}, {"LS", "RS"}, {"LS", "RS"}},
    {{"L2", "R2"}, {"L1", "R1"}, {"L3", "R3"}},
    {{"ZL", "ZR"}, {"L", "R"}, {"L", "R"}},
}};
static_assert(labelsOfLayouts.size() == nintendoSwitch + 1);

constexpr std::array<const char*, 4> faceLabels{"A", "B", "X", "Y"};

// In UI units at a size of 1.

constexpr float width = 70;
constexpr float bodyHeight = 70;
constexpr std::array<float, sides> boxLefts{5, 45};
constexpr float boxWidth = 20;
constexpr float boxPadding = 3;
constexpr float boxGap = 2;
/// Of the body's two rows.
constexpr float rowHeight = 35;
constexpr float stickRadius = 15;
constexpr float knobRadius = 7.5F;
constexpr float knobWay = 7.5F;
constexpr float rightStickLeft = 40;
constexpr float faceRadius = 6;

/// Up, down, left and right.
constexpr std::array<RectF, 4> arms{{
    {11.25F, 0, 18.75F, 15},
    {11.25F, 15, 18.75F, 30},
    {0, 11.25F, 15, 18.75F},
    {15, 11.25F, 30, 18.75F},
}};

struct FaceRow {
    /// Of the box around the button.
    Vec2 corner;
    std::size_t onSwitch;
    std::size_t elsewhere;
};
constexpr std::array<FaceRow, 4> faceRows{{
    {{60.5F, 10.5F}, 0, 1},
    {{49.5F, 21.5F}, 1, 0},
    {{49.5F, 0.5F}, 2, 3},
    {{38.5F, 10.5F}, 3, 2},
}};

/// Where a stick is, y downwards. No further out than the edge, for a module may multiply what the pad says, and in the
/// middle for what is no place.
Vec2 stickPlace(std::size_t stick) {
    const Vec2& kept = inputState.sticks[stick];
    const Vec2 place{readRelaxed(kept.x), -readRelaxed(kept.y)};
    const float length = std::hypot(place.x, place.y);
    if (!std::isfinite(length)) {
        return {};
    }
    const float share = 1 / std::max(length, 1.0F);
    return {place.x * share, place.y * share};
}

} // namespace

/// Where everything lies in this frame, in UI units.
struct ControllerDisplay::Places {
    float boxHeight;
    std::array<Vec2, sides> triggers;
    std::array<Vec2, sides> shoulders;
    /// Their middles.
    std::array<Vec2, sides> sticks;
    /// The middles of what moves on them.
    std::array<Vec2, sides> knobs;
    Vec2 directionPad;
    /// Their middles, by the number of the button.
    std::array<Vec2, faceRows.size()> faces;
};

ControllerDisplay::ControllerDisplay()
    : InputDisplay("Displays controller input", "Radius of the background of trigger and shoulder buttons") {
    buttonLayout.add("Generic", generic).add("Xbox", xbox);
    buttonLayout.add("PlayStation", playStation).add("Nintendo Switch", nintendoSwitch);
    addEnum("Button layout", "Different button layout modes", &buttonLayout, 0);
    addColor("Background", "Background/Unpressed button color", &background);
    addColor("Pressed", "Pressed button color", &pressed);
    addColor("Stick unpressed", "Stick color if not pressed", &stickUnpressed);
    addColor("Stick pressed", "Stick color if pressed", &stickPressed);
}

void ControllerDisplay::onEnable() {
    for (std::size_t i = 0; i < cellCount; ++i) {
        const bool isStick = i >= firstStick && i < firstShoulder;
        setCell(cells_[i], isStick ? stickUnpressed : background);
    }
}

float ControllerDisplay::boxHeight() const {
    return textHeight(size, fontIndex()) + boxPadding * size;
}

Vec2 ControllerDisplay::getSize() const {
    return {width * size, 2 * (boxHeight() + boxGap * size) + bodyHeight * size};
}

ControllerDisplay::Places ControllerDisplay::layOut() const {
    const Vec2 p = getPosition();
    const float s = size;
    const float row = boxHeight() + boxGap * s;
    const float body = p.y + 2 * row;
    const bool sticksBelow = layout() == playStation;
    Places places{};
    places.boxHeight = boxHeight();
    for (std::size_t side = 0; side < sides; ++side) {
        places.triggers[side] = {p.x + boxLefts[side] * s, p.y};
        places.shoulders[side] = {p.x + boxLefts[side] * s, p.y + row};
    }
    places.sticks[0] = {p.x + stickRadius * s, body + ((sticksBelow ? rowHeight : 0) + stickRadius) * s};
    places.sticks[1] = {p.x + (rightStickLeft + stickRadius) * s, body + (rowHeight + stickRadius) * s};
    for (std::size_t side = 0; side < sides; ++side) {
        const Vec2 place = stickPlace(side);
        places.knobs[side] = {places.sticks[side].x + place.x * knobWay * s,
                              places.sticks[side].y + place.y * knobWay * s};
    }
    places.directionPad = {p.x, body + (sticksBelow ? 0 : rowHeight) * s};
    for (const FaceRow& face : faceRows) {
        places.faces[layout() == nintendoSwitch ? face.onSwitch : face.elsewhere] = {
            p.x + (face.corner.x + faceRadius) * s, body + (face.corner.y + faceRadius) * s};
    }
    return places;
}

ControllerDisplay::Colors ControllerDisplay::fadeCells() {
    Colors colors;
    for (std::size_t i = 0; i < cellCount; ++i) {
        const bool isStick = i >= firstStick && i < firstShoulder;
        const bool isHeld = i < firstTrigger
                                ? isDown(inputState.gamepadDown, static_cast<std::int32_t>(i))
                                : isDown(inputState.triggerDown, static_cast<std::int32_t>(i - firstTrigger));
        colors[i] = isStick ? fadeColor(cells_[i], stickPressed, stickUnpressed, isHeld)
                            : fadeColor(cells_[i], pressed, background, isHeld);
    }
    return colors;
}

void ControllerDisplay::render() {
    if (readLocalPlayer() == nullptr) {
        return;
    }
    const Places places = layOut();
    const Colors colors = fadeCells();
    {
        const TriangleBatch batch;
        drawBoxes(places, colors);
        drawSticks(places, colors);
        drawDirectionPad(places, colors);
        drawFaceButtons(places, colors);
    }
    if (layout() == playStation) {
        drawTriangle(places.faces[triangleButton]);
    }
    drawLabels(places);
}

void ControllerDisplay::drawBoxes(const Places& places, const Colors& colors) const {
    const auto box = [&](Vec2 corner, const Color& color) {
        roundedRectVerts(corner.x, corner.y, boxWidth * size, places.boxHeight, smoothness, color,
                         roundedRect::allCorners, radius);
    };
    for (std::size_t side = 0; side < sides; ++side) {
        box(places.triggers[side], colors[firstTrigger + side]);
        box(places.shoulders[side], colors[firstShoulder + side]);
    }
}

void ControllerDisplay::drawSticks(const Places& places, const Colors& colors) const {
    for (std::size_t side = 0; side < sides; ++side) {
        fillEllipse(places.sticks[side], {stickRadius * size, stickRadius * size}, colors[firstStick + side],
                    smoothness);
        fillEllipse(places.knobs[side], {knobRadius * size, knobRadius * size}, background, smoothness);
    }
}

void ControllerDisplay::drawDirectionPad(const Places& places, const Colors& colors) const {
    const Vec2 p = places.directionPad;
    for (std::size_t arm = 0; arm < arms.size(); ++arm) {
        const RectF& rect = arms[arm];
        const Color& color = colors[firstArm + arm];
        fillRectVerts({p.x + rect.x0 * size, p.y + rect.y0 * size, p.x + rect.x1 * size, p.y + rect.y1 * size}, color,
                      color.a);
    }
}

void ControllerDisplay::drawFaceButtons(const Places& places, const Colors& colors) const {
    for (std::size_t button = 0; button < places.faces.size(); ++button) {
        fillEllipse(places.faces[button], {faceRadius * size, faceRadius * size}, colors[button], smoothness);
        if (layout() == playStation) {
            drawShape(button, places.faces[button]);
        }
    }
}

void ControllerDisplay::drawShape(std::size_t button, Vec2 center) const {
    constexpr Color crossColor{0.7451F, 0.8157F, 1, 1};
    constexpr Color circleColor{1, 0.7843F, 0.7843F, 1};
    constexpr Color squareColor{1, 0.7843F, 0.9412F, 1};
    constexpr float halfWidth = 0.4F;
    const float ring = 0.7F * faceRadius * size;
    // To a corner that lies on the ring.
    const float r = ring * std::sqrt(0.5F);
    if (button == crossButton) {
        drawLine({center.x - r, center.y - r}, {center.x + r, center.y + r}, halfWidth, crossColor);
        drawLine({center.x - r, center.y + r}, {center.x + r, center.y - r}, halfWidth, crossColor);
    } else if (button == circleButton) {
        drawEllipseOutline(center, {ring, ring}, circleColor, smoothness, halfWidth);
    } else if (button == squareButton) {
        const RectF outer{center.x - r, center.y - r, center.x + r, center.y + r};
        constexpr float thickness = 2 * halfWidth;
        fillRectVerts({outer.x0, outer.y0, outer.x1, outer.y0 + thickness}, squareColor, 1);
        fillRectVerts({outer.x0, outer.y1 - thickness, outer.x1, outer.y1}, squareColor, 1);
        fillRectVerts({outer.x0, outer.y0, outer.x0 + thickness, outer.y1}, squareColor, 1);
        fillRectVerts({outer.x1 - thickness, outer.y0, outer.x1, outer.y1}, squareColor, 1);
    }
}

void ControllerDisplay::drawTriangle(Vec2 center) const {
    const float r = 0.8F * faceRadius * size - 2;
    const Batch batch(Primitive::LineStrip);
    if (!isFinite(center) || !std::isfinite(r)) {
        return;
    }
    setVertexColor({0.5137F, 0.7804F, 0.8157F, 1});
    // The first corner once more, to close it.
    for (int corner = 0; corner <= 3; ++corner) {
        const Vec2 direction = directionAt(static_cast<float>(corner) * 120 - 90);
        addVertex({center.x + direction.x * r, center.y + direction.y * r});
    }
}

void ControllerDisplay::drawLabels(const Places& places) {
    const Color color = nextTextColor();
    const LayoutLabels& labels = labelsOfLayouts[static_cast<std::size_t>(layout())];
    const Vec2 toMiddle{boxWidth / 2 * size, places.boxHeight / 2};
    for (std::size_t side = 0; side < sides; ++side) {
        const Vec2 trigger = places.triggers[side];
        const Vec2 shoulder = places.shoulders[side];
        drawLabel(labels.triggers[side], {trigger.x + toMiddle.x, trigger.y + toMiddle.y}, color);
        drawLabel(labels.shoulders[side], {shoulder.x + toMiddle.x, shoulder.y + toMiddle.y}, color);
        // On the knob, which is as dark as a button: the stick below it may be nearly white.
        drawLabel(labels.sticks[side], places.knobs[side], color);
    }
    for (std::size_t button = 0; button < faceLabels.size() && layout() != playStation; ++button) {
        drawLabel(faceLabels[button], places.faces[button], color);
    }
}

} // namespace velmor
