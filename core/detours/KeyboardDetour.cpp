#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/detours/GameHook.h"
#include "core/detours/InputRouting.h"
#include "core/host/GameFunctions.h"
#include "modules/FindModule.h"
#include "modules/InputState.h"
#include "modules/KeyCode.h"
#include "modules/ModuleId.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/input/NullMovement.h"
#include "ui/menu/ClickGuiInput.h"

namespace velmor {
namespace {

constexpr std::int32_t debugScreenKey = 114; // F3

/// The one binding that works on every screen of the game.
bool takesScreenshot(std::int32_t key, bool pressed) {
    static Module* const screenshot = moduleManager().getModule(moduleId("Screenshot")).get();
    if (!pressed || screenshot == nullptr || key != screenshot->getKey()) {
        return false;
    }
    screenshot->setEnabled(true);
    return true;
}

/// Whether the game is to see the event.
bool routeKey(std::int32_t key, bool pressed) {
    // A number that is no key's could be the code of another kind of input.
    if (key <= keyCode::unbound || key >= static_cast<std::int32_t>(inputState.keyDown.size())) {
        return true;
    }
    if (pressed && ejectsOn(key)) {
        return true;
    }
    bool cancel = false;
    noteDown(inputState.keyDown, key, pressed);
    const bool inPlay = isMouseGrabbed();
    if (key == debugScreenKey && pressed && inPlay) {
        client.debugScreenShown = !client.debugScreenShown;
    }
    moduleManager().fireKey(key, pressed, &cancel);
    if (!takesScreenshot(key, pressed)) {
        // A release goes to the modules on any screen, so that none is left held.
        moduleManager().fireKeybindKey(key, pressed && inPlay);
    }
    clickGuiKey(key, pressed, &cancel);
    const NullMovement* const movement = findEnabled<NullMovement>();
    if (movement != nullptr && isMouseGrabbed() && !isMenuOpen()) {
        movement->followKey(key, pressed, &cancel, trampoline<game::keyEvent>());
    }
    return !cancel;
}

void detourKeyboard(std::int32_t key, bool pressed) {
    if (routeKey(key, pressed)) {
        trampoline<game::keyEvent>()(key, pressed);
    }
}

} // namespace

void installKeyboardDetour() {
    installHook<game::keyEvent, detourKeyboard>();
}

} // namespace velmor
