#include "core/detours/InputDetours.h"

#include "core/Client.h"
#include "core/Relaxed.h"
#include "core/detours/GameHook.h"
#include "core/host/GameFunctions.h"
#include "modules/InputState.h"
#include "modules/ModuleManager.h"
#include "ui/ClickGuiMod.h"

namespace velmor {
namespace {

constexpr std::int32_t debugScreenKey = 114; // F3

ClickGuiMod* clickGui() {
    static ClickGuiMod* const module = moduleManager().getModule<ClickGuiMod>().get();
    return module;
}

bool isEjectKey(std::int32_t key) {
    const std::int32_t ejectKey = clickGui() == nullptr ? -1 : readRelaxed(clickGui()->ejectKey);
    return ejectKey >= 0 && key == ejectKey;
}

} // namespace

void detourKeyboard(std::int32_t key, bool pressed) {
    if (pressed && isEjectKey(key)) {
        requestEject(false);
        trampoline<game::keyEvent>()(key, pressed);
        return;
    }
    bool cancel = false;
    if (key >= 0 && key < static_cast<std::int32_t>(inputState.keyDown.size())) {
        writeRelaxed(inputState.keyDown[static_cast<std::size_t>(key)], pressed);
    }
    const bool inPlay = isMouseGrabbed();
    if (key == debugScreenKey && pressed && inPlay) {
        client.debugScreenShown = !client.debugScreenShown;
    }
    moduleManager().fireKey(key, pressed, &cancel);
    moduleManager().fireKeybindKey(key, pressed && inPlay);
    if (!cancel) {
        trampoline<game::keyEvent>()(key, pressed);
    }
}

} // namespace velmor
