#include "modules/gameplay/input/NullMovement.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Game.h"
#include "core/host/KeyMappingAccess.h"
#include "modules/InputState.h"

#include <utility>

namespace velmor {

NullMovement::NullMovement()
    : Module(0, 1, "Makes you move in the direction of the latest movement key pressed when holding both"),
      forward_(scrambled<"key.forward">()), back_(scrambled<"key.back">()), left_(scrambled<"key.left">()),
      right_(scrambled<"key.right">()) {
    addBool("Ignore second", "Ignores inputs from the latest pressed key", &ignoreSecond);
    addBool("Forward/Backward", "Movement nullifier for forward and backward movement", &forwardBackward);
    addBool("Left/Right", "Movement nullifier for left and right movement", &leftRight);
}

void NullMovement::followKey(std::int32_t pressedKey, bool pressed, bool* cancel,
                             void (*tellGame)(std::int32_t key, bool pressed)) const {
    const auto step = [&](const std::string& pressedAction, const std::string& otherAction) {
        const auto other = firstKey(keyMapping(*client.gameClient, otherAction));
        if (!mappingIs(keyMapping(*client.gameClient, pressedAction), pressedKey) || !other ||
            !isDown(inputState.keyDown, *other)) {
            return;
        }
        if (!ignoreSecond) {
            tellGame(*other, !pressed);
        } else if (pressed) {
            *cancel = true;
        } else {
            tellGame(*other, true);
        }
    };
    if (forwardBackward) {
        step(forward_, back_);
        step(back_, forward_);
    }
    if (leftRight) {
        step(left_, right_);
        step(right_, left_);
    }
}

} // namespace velmor
