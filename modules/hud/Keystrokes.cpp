#include "modules/hud/Keystrokes.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "modules/HeldAction.h"
#include "modules/InputState.h"
#include "modules/KeyCode.h"
#include "modules/KeyNames.h"
#include "ui/NumberText.h"
#include "ui/RoundedRect.h"
#include "ui/Text.h"

namespace velmor {
namespace {

// All places and extents are those at a size of 1.

struct KeyBox {
    Vec2 place;
    Vec2 extent;
    /// Of the label, below the box's upper edge.
    float middle;
};

constexpr std::size_t jumpKey = 4;
constexpr std::array<KeyBox, 5> keyBoxes{{
    {{22, 0}, {20, 20}, 10},
    {{0, 22}, {20, 20}, 10},
    {{22, 22}, {20, 20}, 10},
    {{44, 22}, {20, 20}, 10},
    {{0, 44}, {64, 15}, 7},
}};

struct MouseBox {
    float left;
    const char* label;
    bool Keystrokes::*showsClicks;
    TimeList Client::*clicks;
};

constexpr std::array<MouseBox, 2> mouseBoxes{{
    {0, "LMB", &Keystrokes::leftClicks, &Client::leftClicks},
    {33, "RMB", &Keystrokes::rightClicks, &Client::rightClicks},
}};

constexpr float width = 64;
constexpr float heightWithJump = 59;
constexpr float heightWithoutJump = 42;
/// The boxes reach out of it by one unit.
constexpr float heightOfMouse = 22;

static_assert(keyBoxes.size() == jumpKey + 1);

} // namespace

Keystrokes::Keystrokes()
    : InputDisplay("Displays keystrokes", ""), actions_{scrambled<"key.forward">(), scrambled<"key.left">(),
                                                        scrambled<"key.back">(), scrambled<"key.right">(),
                                                        scrambled<"key.jump">()} {
    const auto withMouse = [this] { return mouse; };
    addColor("Pressed", "Color when a key is pressed", &pressed);
    addColor("Unpressed", "Color when a key is not pressed", &unpressed);
    addBool("Jump", "Shows the jump key", &jump);
    addBool("Mouse", "Shows the mouse buttons", &mouse);
    addBool("Left CPS", "Shows CPS for the left mouse button", &leftClicks, withMouse);
    addBool("Right CPS", "Shows CPS for the right mouse button", &rightClicks, withMouse);
}

void Keystrokes::onEnable() {
    for (Color& cell : cells_) {
        setCell(cell, unpressed);
    }
}

Vec2 Keystrokes::getSize() const {
    const float height = (jump ? heightWithJump : heightWithoutJump) + (mouse ? heightOfMouse : 0);
    return {width * size, height * size};
}

void Keystrokes::render() {
    if (readLocalPlayer() == nullptr) {
        return;
    }
    const Vec2 p = getPosition();
    const Color color = nextTextColor();
    for (std::size_t key = 0; key < (jump ? actionCount : jumpKey); ++key) {
        drawKey(key, p, color);
    }
    for (std::size_t button = 0; button < (mouse ? mouseButtonCount : 0); ++button) {
        drawMouseButton(button, p, color);
    }
}

void Keystrokes::drawKey(std::size_t key, Vec2 position, const Color& color) {
    const KeyBox& box = keyBoxes[key];
    const std::int32_t code = boundKey(actions_[key]);
    drawBox(key, position, box.place, box.extent, isKeyHeld(code));
    const std::string_view name = code == keyCode::unbound ? std::string_view() : keyName(code);
    drawLabel(key == jumpKey ? "-" : name,
              {position.x + (box.place.x + box.extent.x / 2) * size, position.y + (box.place.y + box.middle) * size},
              color);
}

void Keystrokes::drawMouseButton(std::size_t button, Vec2 position, const Color& color) {
    constexpr Vec2 extent{31, 20};
    constexpr float aboveBox = 2;
    constexpr float middle = 10;
    constexpr float raisedByClicks = 3;
    const MouseBox& box = mouseBoxes[button];
    const float top = (jump ? heightWithJump : heightWithoutJump) + 1;
    drawBox(actionCount + button, position, {box.left, top + aboveBox}, extent,
            isDown(inputState.mouseDown, static_cast<std::int32_t>(button)));
    Vec2 center{position.x + (box.left + extent.x / 2) * size, position.y + (top + middle) * size};
    if (this->*box.showsClicks) {
        center.y -= raisedByClicks * size;
        std::string count;
        appendInt(count, static_cast<std::int64_t>((client.*box.clicks).size()));
        drawLabel(count, {center.x, center.y + textHeight(size, fontIndex()) + size}, color);
    }
    drawLabel(box.label, center, color);
}

void Keystrokes::drawBox(std::size_t cell, Vec2 position, Vec2 place, Vec2 extent, bool isDown) {
    const Color color = fadeColor(cells_[cell], pressed, unpressed, isDown);
    drawRoundedRect(position.x + place.x * size, position.y + place.y * size, extent.x * size, extent.y * size,
                    smoothness, color, roundedRect::allCorners, radius);
}

} // namespace velmor
