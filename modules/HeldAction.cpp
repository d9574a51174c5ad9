#include "modules/HeldAction.h"

#include "core/Client.h"
#include "core/host/Game.h"
#include "core/host/KeyMappingAccess.h"
#include "modules/InputState.h"
#include "modules/KeyCode.h"

#include <limits>

namespace velmor {
namespace {

constexpr std::int32_t nobodysCode = std::numeric_limits<std::int32_t>::min();

// The game's entries are any numbers, and one without a row must not come out as the code of something else.

std::int32_t ofGamepadEntry(std::int32_t entry) {
    if (entry >= 0) {
        return hasRow(inputState.gamepadDown, entry) ? keyCode::ofGamepadButton(entry) : nobodysCode;
    }
    const std::int32_t trigger = entry - gameInput::triggerOffset;
    return hasRow(inputState.triggerDown, trigger) ? keyCode::ofGamepadTrigger(trigger) : nobodysCode;
}

std::int32_t ofKeyboardEntry(std::int32_t entry) {
    if (entry >= 0) {
        return entry;
    }
    const auto index = keyCode::mouseIndex(entry - gameInput::mouseOffset);
    return index && hasRow(inputState.mouseDown, *index) ? keyCode::ofMouseIndex(*index) : nobodysCode;
}

} // namespace

std::int32_t boundKey(const std::string& action) {
    const auto entry = firstKey(keyMapping(*client.gameClient, action));
    if (!entry) {
        return keyCode::unbound;
    }
    return client.gameClient->inputMode == InputMode::Gamepad ? ofGamepadEntry(*entry) : ofKeyboardEntry(*entry);
}

bool isKeyHeld(std::int32_t code) {
    if (code > keyCode::unbound) {
        return isDown(inputState.keyDown, code);
    }
    if (code >= keyCode::ofGamepadButton(0)) {
        return isDown(inputState.gamepadDown, code + keyCode::gamepadButtonOffset);
    }
    return code >= keyCode::ofGamepadTrigger(0) ? isDown(inputState.triggerDown, code + keyCode::gamepadTriggerOffset)
                                                : isDown(inputState.mouseDown, code + keyCode::mouseOffset);
}

bool isActionHeld(const std::string& action) {
    return isKeyHeld(boundKey(action));
}

} // namespace velmor
