#include "modules/hud/HeldAction.h"

#include "core/Client.h"
#include "core/Relaxed.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameOptions.h"
#include "core/host/InputEvents.h"
#include "modules/InputState.h"
#include "ui/Pointer.h"

#include <cstddef>

namespace velmor {
namespace {

/// In the game's mappings a key has its virtual-key code, and a mouse button its number less this.
constexpr std::int32_t mouseOffset = 100;

bool isHeld(std::int32_t code) {
    if (code == mouseButton::left - mouseOffset) {
        return readRelaxed(pointer.leftHeld);
    }
    if (code == mouseButton::right - mouseOffset) {
        return readRelaxed(pointer.rightHeld);
    }
    const auto key = static_cast<std::size_t>(code);
    return code > 0 && key < inputState.keyDown.size() && readRelaxed(inputState.keyDown[key]);
}

} // namespace

bool isActionHeld(const std::string& action) {
    GameOptions* const options = client.gameClient->getOptions();
    const KeyMapping* const mapping =
        options == nullptr ? nullptr : game::findKeyMapping(options, client.gameClient->inputMode, &action);
    return mapping != nullptr && !mapping->keys.empty() && isHeld(mapping->keys.front());
}

} // namespace velmor
