#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/detours/GameHook.h"
#include "core/detours/InputRouting.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/KeyMappingAccess.h"
#include "modules/FindModule.h"
#include "modules/InputState.h"
#include "modules/KeyCode.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/input/StickSensitivity.h"
#include "ui/menu/ClickGuiInput.h"

#include <string>
#include <utility>

namespace velmor {
namespace {

constexpr std::int32_t leftTrigger = 0;
/// Beyond this a trigger counts as down.
constexpr float triggerThreshold = 0.05F;
/// As a button of a module's key, a trigger has a number below those of the buttons.
constexpr std::int32_t triggerAsButton = keyCode::gamepadTriggerOffset - keyCode::gamepadButtonOffset;

/// Whether the game has `input` for `action`, in one of its tables. It numbers buttons and triggers as
/// modules/InputState.h tells.
bool isMappedTo(const std::string& action, std::int32_t input) {
    GameOptions* const options = client.gameClient->getOptions();
    return options != nullptr &&
           (mappingIs(game::findKeyMapping(options, InputMode::KeyboardAndMouse, &action), input) ||
            mappingIs(game::findKeyMapping(options, InputMode::Gamepad, &action), input));
}

void noteClick(std::int32_t input) {
    static const std::string attack = scrambled<"key.attack">();
    static const std::string use = scrambled<"key.use">();
    if (isMappedTo(attack, input)) {
        client.leftClicks.add(steadyMillis());
    }
    if (isMappedTo(use, input)) {
        client.rightClicks.add(steadyMillis());
    }
}

// While the menu is open the game gets each event as a release. One with a number that has no row could be mistaken for
// another kind of input: such a one is the game's alone.

void detourGamepadButton(void* device, GamepadButtonEvent* event) {
    auto* const handOn = trampoline<game::gamepadButtonEvent>();
    const std::int32_t button = event->button;
    const bool known = hasRow(inputState.gamepadDown, button);
    const bool pressed = event->state == 1;
    if (known && pressed && ejectsOn(keyCode::ofGamepadButton(button))) {
        handOn(device, event);
        return;
    }
    noteDown(inputState.gamepadDown, button, pressed);
    if (isMenuOpen()) {
        if (known && pressed) {
            clickGuiGamepadCapture(button);
        }
        const std::int32_t state = std::exchange(event->state, 0);
        handOn(device, event);
        event->state = state;
        return;
    }
    if (known) {
        if (pressed) {
            noteClick(button);
        }
        moduleManager().fireKeybindGamepad(button, pressed);
    }
    handOn(device, event);
}

void detourGamepadTrigger(void* device, GamepadTriggerEvent* event) {
    auto* const handOn = trampoline<game::gamepadTriggerEvent>();
    const std::int32_t trigger = event->trigger;
    const bool known = hasRow(inputState.triggerDown, trigger);
    const bool down = event->value > triggerThreshold;
    if (known && (down || trigger == leftTrigger) && ejectsOn(keyCode::ofGamepadTrigger(trigger))) {
        handOn(device, event);
        return;
    }
    const bool wasDown = isDown(inputState.triggerDown, trigger);
    noteDown(inputState.triggerWasDown, trigger, wasDown);
    noteDown(inputState.triggerDown, trigger, down);
    if (isMenuOpen()) {
        if (known && down && !wasDown) {
            clickGuiTriggerCapture(trigger);
        }
        const float value = std::exchange(event->value, 0.0F);
        handOn(device, event);
        event->value = value;
        return;
    }
    // A trigger tells of each step of its way; a press is one of them.
    if (known && down != wasDown) {
        if (down) {
            noteClick(trigger + gameInput::triggerOffset);
        }
        moduleManager().fireKeybindGamepad(trigger - triggerAsButton, down);
    }
    handOn(device, event);
}

void detourGamepadStick(void* device, GamepadStickEvent* event) {
    constexpr std::int32_t moved = 1;
    constexpr std::int32_t letGo = 2;
    auto* const handOn = trampoline<game::gamepadStickEvent>();
    if (const StickSensitivity* const module = findEnabled<StickSensitivity>()) {
        const Vec2& factors = module->factors(event->stick);
        event->x *= factors.x;
        event->y *= factors.y;
    }
    noteStick(event->stick, {event->x, event->y});
    if (!isMenuOpen() || event->state == letGo) {
        handOn(device, event);
        return;
    }
    const Vec2 place{std::exchange(event->x, 0.0F), std::exchange(event->y, 0.0F)};
    event->state = letGo;
    handOn(device, event);
    event->state = moved;
    event->x = place.x;
    event->y = place.y;
}

} // namespace

void installGamepadDetours() {
    installHook<game::gamepadStickEvent, detourGamepadStick>();
    installHook<game::gamepadButtonEvent, detourGamepadButton>();
    installHook<game::gamepadTriggerEvent, detourGamepadTrigger>();
}

} // namespace velmor
