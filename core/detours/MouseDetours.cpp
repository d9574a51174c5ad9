#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/detours/GameHook.h"
#include "core/detours/InputRouting.h"
#include "core/host/GameFunctions.h"
#include "core/host/InputEvents.h"
#include "modules/FindModule.h"
#include "modules/InputState.h"
#include "modules/KeyCode.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/input/CPSLimiter.h"
#include "modules/gameplay/input/DCPrevent.h"
#include "ui/Pointer.h"
#include "ui/menu/ClickGuiInput.h"
#include "ui/menu/HudEditor.h"
#include "ui/menu/MenuPage.h"

namespace velmor {
namespace {

struct MouseEvent {
    std::int8_t button;
    std::int8_t pressed;
    std::int16_t x;
    std::int16_t y;
    /// None for a move and for the wheel.
    std::optional<std::int32_t> index;

    [[nodiscard]] bool isDown() const { return pressed != 0; }
    [[nodiscard]] bool isKnown() const {
        return button >= mouseButton::move &&
               (!index || *index < static_cast<std::int32_t>(inputState.mouseDown.size()));
    }
};

void noteMouse(const MouseEvent& event) {
    if (event.button == mouseButton::move) {
        writeRelaxed(inputState.mouseX, event.x);
        writeRelaxed(inputState.mouseY, event.y);
    } else if (event.index) {
        noteDown(inputState.mouseDown, *event.index, event.isDown());
    }
    notePointerButton(event.button, event.isDown());
}

void noteClick(const MouseEvent& event) {
    if (event.isDown() && event.button == mouseButton::left) {
        client.leftClicks.add(steadyMillis());
    } else if (event.isDown() && event.button == mouseButton::right) {
        client.rightClicks.add(steadyMillis());
    }
}

/// Whether a click of the play comes too soon after another.
bool isDropped(const MouseEvent& event) {
    const auto blocks = [&](auto* module) {
        return module != nullptr && (event.button == mouseButton::left    ? module->blocksLeft()
                                     : event.button == mouseButton::right ? module->blocksRight()
                                                                          : false);
    };
    return event.isDown() && isMouseGrabbed() &&
           (blocks(findEnabled<CPSLimiter>()) || blocks(findEnabled<DCPrevent>()));
}

void giveToMenu(const MouseEvent& event) {
    if (event.button == mouseButton::wheel) {
        clickGuiScroll(event.pressed > 0);
    } else if (readRelaxed(menuPage) == MenuPage::HudEditor) {
        if (event.button == mouseButton::move) {
            editorMouseMove(event.x, event.y);
        } else if (event.isDown()) {
            editorMouseDown(event.button, event.x, event.y);
        }
    } else if (event.index) {
        clickGuiMouse(*event.index, event.isDown());
    }
}

/// Whether the game is to see the event.
bool routeMouse(const MouseEvent& event) {
    if (!event.isKnown()) {
        // Its number could be the code of another kind of input.
        return !isMenuOpen();
    }
    if (event.index && event.isDown() && ejectsOn(keyCode::ofMouseIndex(*event.index))) {
        return true;
    }
    noteMouse(event);
    const bool dropped = isDropped(event);
    if (!dropped) {
        noteClick(event);
    }
    if (event.index && !event.isDown()) {
        // Whatever page the menu is on by now: no element stays held.
        editorMouseUp(event.button);
    }
    moduleManager().fireMouse(event.button, event.isDown());
    if (isMenuOpen()) {
        giveToMenu(event);
        return event.button == mouseButton::move;
    }
    bool cancel = dropped;
    if (event.button == mouseButton::wheel) {
        moduleManager().fireScroll(event.pressed > 0, &cancel);
    }
    return !cancel;
}

/// Moves, buttons and the wheel, told apart by `button`: see core/host/InputEvents.h. Of the wheel, `pressed` is
/// positive for a turn up and negative for one down.
void detourMouse(void* device, std::int8_t button, std::int8_t pressed, std::int16_t x, std::int16_t y,
                 std::int16_t deltaX, std::int16_t deltaY, bool forceMotion) {
    if (routeMouse({button, pressed, x, y, keyCode::mouseIndex(button)})) {
        trampoline<game::mouseEvent>()(device, button, pressed, x, y, deltaX, deltaY, forceMotion);
    }
}

/// The game asks whether it has to leave the cursor alone; while the menu is open it has to.
bool detourCursor(GameClient* gameClient) {
    return ownsCursor() || trampoline<game::cursorIsHidden>()(gameClient);
}

} // namespace

void installMouseDetours() {
    installHook<game::mouseEvent, detourMouse>();
    installHook<game::cursorIsHidden, detourCursor>();
}

} // namespace velmor
