#include "modules/gameplay/camera/FOVChanger.h"

#include "core/Client.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameOptions.h"

namespace velmor {
namespace {

constexpr float smallest = 0.01F;
constexpr float largest = 160;
constexpr float gameSmallest = 30;
constexpr float gameLargest = 110;

/// Where the game keeps the field of view within its bounds.
CodeStretch bounds(game::fovBoundsCode, game::fovBoundsCodeLength);

} // namespace

FOVChanger::FOVChanger()
    : Module(0, 0, "Changes the field of view setting outside of it's normal bounds"), unbounded_(bounds) {
    addFloat("FOV", "", &fov, smallest, largest);
}

void FOVChanger::onEnable() {
    if (const GameOption* const option = findOption(optionId::fieldOfView)) {
        savedFov_ = option->value;
    }
    unbounded_.set(true);
}

void FOVChanger::onTick(GameMode* /*gameMode*/) {
    if (GameOption* const option = findOption(optionId::fieldOfView)) {
        option->value = fov;
        option->minimum = smallest;
        option->maximum = largest;
    }
}

void FOVChanger::onDisable() {
    if (GameOption* const option = findOption(optionId::fieldOfView)) {
        option->minimum = gameSmallest;
        option->maximum = gameLargest;
        const bool fits = savedFov_ >= gameSmallest && savedFov_ <= gameLargest;
        option->value = fits ? savedFov_ : option->defaultValue;
    }
    unbounded_.set(false);
}

} // namespace velmor
