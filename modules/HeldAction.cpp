#include "modules/HeldAction.h"

#include "core/Client.h"
#include "core/host/Game.h"
#include "core/host/KeyMappingAccess.h"
#include "modules/InputState.h"
#include "modules/KeyCode.h"

namespace velmor {

bool isKeyHeld(std::int32_t key, InputMode mode) {
    if (mode == InputMode::Gamepad) {
        return key < 0 ? isDown(inputState.triggerDown, key - gameInput::triggerOffset)
                       : isDown(inputState.gamepadDown, key);
    }
    if (key > 0) {
        return isDown(inputState.keyDown, key);
    }
    const auto index = keyCode::mouseIndex(key - gameInput::mouseOffset);
    return key < 0 && index && isDown(inputState.mouseDown, *index);
}

bool isActionHeld(const std::string& action) {
    const auto key = firstKey(keyMapping(*client.gameClient, action));
    return key && isKeyHeld(*key, client.gameClient->inputMode);
}

} // namespace velmor
