#include "ui/menu/ClickGuiInput.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/host/Game.h"
#include "core/host/KeyMappingAccess.h"
#include "modules/FindModule.h"
#include "modules/InputState.h"
#include "modules/KeyCode.h"
#include "ui/Pointer.h"
#include "ui/menu/ClickGuiMod.h"
#include "ui/menu/HudEditor.h"
#include "ui/menu/MenuPage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <variant>

namespace velmor {

ClickGuiInput clickGuiInput;

namespace {

constexpr std::int32_t backspaceKey = 8;
constexpr std::int32_t controlKey = 17;
constexpr std::int32_t rightButton = 1;
constexpr std::size_t longestSearch = 34;

/// Ends the wait of the setting that waits, if one does.
void bindWaiting(std::int32_t code) {
    if (Setting* const setting = std::exchange(clickGuiInput.waitingKeySetting, nullptr)) {
        if (auto* const field = std::get_if<KeyField>(&setting->field)) {
            field->set(code);
        }
    }
}

void typeInSearch(std::int32_t key) {
    std::string& text = clickGuiInput.searchText;
    if (key == backspaceKey) {
        if (isDown(inputState.keyDown, controlKey)) {
            text.clear();
        } else if (!text.empty()) {
            text.pop_back();
        }
    } else if (text.size() < longestSearch && key >= 'A' && key <= 'Z') {
        text += static_cast<char>(key - 'A' + 'a');
        clickGuiInput.scroll = 0;
        clickGuiInput.scrollTicks = 0;
        clickGuiInput.settingsScroll = 0;
    }
}

bool isMovementKey(std::int32_t key) {
    const std::array actions{scrambled<"key.forward">(), scrambled<"key.back">(), scrambled<"key.left">(),
                             scrambled<"key.right">()};
    return std::any_of(actions.begin(), actions.end(), [key](const std::string& action) {
        return mappingIs(keyMapping(*client.gameClient, action), key);
    });
}

/// A press while the menu is open. True if it closes the menu but is meant for the game as well.
bool pressInMenu(ClickGuiMod& menu, std::int32_t key) {
    if (readRelaxed(menuPage) == MenuPage::HudEditor) {
        editorKey(key, true);
    } else if (clickGuiInput.waitingKeySetting != nullptr) {
        if (key == escapeKey) {
            clickGuiInput.waitingKeySetting = nullptr;
        } else {
            bindWaiting(key);
        }
    } else if (key == escapeKey || (!clickGuiInput.searchActive && key == menu.getKey())) {
        clickGuiInput.searchText.clear();
        menu.setEnabled(false);
    } else if (clickGuiInput.searchActive) {
        typeInSearch(key);
    } else if (readRelaxed(menu.disableOnMove) && isMovementKey(key)) {
        menu.setEnabled(false);
        return true;
    }
    return false;
}

} // namespace

void clickGuiKey(std::int32_t key, bool pressed, bool* cancel) {
    ClickGuiMod* const menu = findModule<ClickGuiMod>();
    if (!readRelaxed(inputReady) || !pressed || menu == nullptr) {
        return;
    }
    if (!menu->isEnabled()) {
        clickGuiInput.searchActive = false;
    } else if (clickGuiInput.justOpened && key == menu->getKey()) {
        clickGuiInput.justOpened = false;
    } else {
        *cancel = !pressInMenu(*menu, key);
    }
}

void clickGuiMouse(std::int32_t index, bool pressed) {
    if (readRelaxed(inputReady) && pressed && index >= rightButton && clickGuiInput.waitingKeySetting != nullptr) {
        // Or the press would also be a click on what is under the mouse.
        writeRelaxed(pointer.rightClick, false);
        bindWaiting(index == rightButton ? keyCode::unbound : keyCode::ofMouseIndex(index));
    }
}

void clickGuiGamepadCapture(std::int32_t button) {
    if (readRelaxed(inputReady)) {
        bindWaiting(keyCode::ofGamepadButton(button));
    }
}

void clickGuiTriggerCapture(std::int32_t trigger) {
    if (readRelaxed(inputReady)) {
        bindWaiting(keyCode::ofGamepadTrigger(trigger));
    }
}

void clickGuiScroll(bool up) {
    if (readRelaxed(inputReady)) {
        const std::int32_t step = up ? -1 : 1;
        clickGuiInput.scrollTicks += step;
        clickGuiInput.settingsScroll = std::max(0, clickGuiInput.settingsScroll + step);
    }
}

} // namespace velmor
