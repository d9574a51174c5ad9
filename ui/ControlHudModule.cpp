#include "ui/ControlHudModule.h"

#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/host/Screens.h"
#include "ui/HudPass.h"
#include "ui/Text.h"

#include <algorithm>
#include <utility>

namespace velmor {
namespace {

/// A tree without the control isn't walked in every frame.
constexpr std::int64_t searchEveryMillis = 250;
constexpr int labelFont = fontIndex::notoSans;

bool isInWorld() {
    return readLocalPlayer() != nullptr && client.worldRendered;
}

} // namespace

ControlHudModule::ControlHudModule(const std::string& description, std::string label, std::string controlName)
    : HudModule(0, 0, description), label_(std::move(label)), controlName_(std::move(controlName)) {}

void ControlHudModule::addMove(const std::string& description) {
    addBool("Move", description, &move);
}

void ControlHudModule::onCapture(const UiControl& /*captured*/) {}

void ControlHudModule::restyle(UiControl& /*shown*/) {}

void ControlHudModule::applyPosition(UiControl& moved, Vec2 place) {
    moved.position = place;
    for (UiControl* const inner : descendants.of(moved)) {
        inner->markDirty();
    }
}

void ControlHudModule::put(UiControl& control, Vec2 place) {
    leftAt_ = place;
    applyPosition(control, place);
}

void ControlHudModule::release() {
    captured_ = false;
    control_.reset();
    root_.reset();
}

void ControlHudModule::onRender(UiRenderContext* /*context*/) {
    if (!isInWorld() || isBetweenDimensions()) {
        release();
        return;
    }
    if (hudEditorIsOpen() || currentScreen.name != screenName::hud) {
        return;
    }
    if (const std::shared_ptr<UiControl> control = findOwnControl()) {
        follow(*control);
    }
}

std::shared_ptr<UiControl> ControlHudModule::findOwnControl() {
    if (currentScreen.view == nullptr || currentScreen.view->root == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<UiControl>& root = currentScreen.view->root;
    std::shared_ptr<UiControl> control = control_.lock();
    const bool sameTree = root_.lock() == root;
    if (sameTree && (control != nullptr || !hasElapsed(searchMillis_, searchEveryMillis))) {
        return control;
    }
    release();
    root_ = root;
    searchMillis_ = steadyMillis();
    control = findControl(root, controlName());
    control_ = control;
    return control;
}

void ControlHudModule::follow(UiControl& control) {
    const bool isLaidOut = control.position.x != 0 && control.position.y != 0;
    if (!captured_ && !isLaidOut) {
        return;
    }
    if (captured_) {
        followGame(control);
    }
    restyle(control);
    capture(control);
    controlSize_ = control.size;
    if (move || lastMove_) {
        put(control, move ? getPosition() : homePosition_);
    }
    lastMove_ = move;
}

void ControlHudModule::followGame(const UiControl& control) {
    if (control.position == leftAt_) {
        return;
    }
    // An element that nobody has moved goes along, as it does in a window of another size.
    const bool isAtHome = getPosition() == homePosition_;
    homePosition_ = leftAt_ = control.position;
    if (isAtHome) {
        placeAt(homePosition_);
    }
}

void ControlHudModule::placeAt(Vec2 place) {
    const Vec2 offsets = anchoredToAbsolute(place);
    x = offsets.x;
    y = offsets.y;
}

void ControlHudModule::capture(UiControl& control) {
    const Vec2 home = captured_ ? homePosition_ : control.position;
    if (x == neverPlaced && y == neverPlaced) {
        placeAt(home);
    }
    if (!captured_) {
        homePosition_ = leftAt_ = home;
        captured_ = true;
        onCapture(control);
    }
}

void ControlHudModule::onDisable() {
    const std::shared_ptr<UiControl> control = control_.lock();
    if (captured_ && control != nullptr && readLocalPlayer() != nullptr) {
        followGame(*control);
        put(*control, homePosition_);
    }
    release();
}

void ControlHudModule::renderInEditor(bool selected) {
    if (!isInWorld()) {
        return;
    }
    if (const std::shared_ptr<UiControl> control = control_.lock(); captured_ && control != nullptr) {
        followGame(*control);
        if (move) {
            put(*control, getPosition());
        }
        restyle(*control);
        controlSize_ = control->size;
    }
    const Vec2 place = getPosition();
    const float middle = place.x + getSize().x / 2;
    drawText({middle - textWidth(label_, 1, labelFont) / 2, place.y + 2}, label_, {1, 1, 1, 1}, 1, 1, labelFont, true);
    render();
    if (selected) {
        drawEditorOutline();
    }
}

Vec2 ControlHudModule::getSize() const {
    constexpr float leastHeight = 15;
    return {std::max(textWidth(label_, 1, labelFont), controlSize_.x), std::max(leastHeight, controlSize_.y)};
}

void ControlHudModule::clampToScreen() {
    if (captured_) {
        HudModule::clampToScreen();
    }
}

} // namespace velmor
