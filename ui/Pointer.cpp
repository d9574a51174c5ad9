#include "ui/Pointer.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/host/Game.h"
#include "core/host/GameGui.h"
#include "core/host/InputEvents.h"
#include "ui/RenderFrame.h"

namespace velmor {

Pointer pointer;

void notePointerButton(std::int32_t button, bool pressed) {
    if (button != mouseButton::left && button != mouseButton::right) {
        return;
    }
    const bool isLeft = button == mouseButton::left;
    writeRelaxed(isLeft ? pointer.leftHeld : pointer.rightHeld, pressed);
    if (isLeft && pressed) {
        writeRelaxed(pointer.leftPresses, readRelaxed(pointer.leftPresses) + 1);
    }
    if (pressed && readLocalPlayer() != nullptr) {
        writeRelaxed(isLeft ? pointer.leftClick : pointer.rightClick, true);
    }
}

void clearClicks() {
    writeRelaxed(pointer.leftClick, false);
    writeRelaxed(pointer.rightClick, false);
}

Vec2 toUiUnits(Vec2 pixels) {
    const GameGui* const gui = renderFrame.gameGui;
    if (gui == nullptr || gui->windowSize.x <= 0 || gui->windowSize.y <= 0) {
        return {};
    }
    return {pixels.x / gui->windowSize.x * gui->guiSize.x, pixels.y / gui->windowSize.y * gui->guiSize.y};
}

Vec2 pointerPosition() {
    return toUiUnits(client.gameClient->cursorPosition);
}

} // namespace velmor
