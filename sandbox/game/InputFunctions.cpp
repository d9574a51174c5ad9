// Keys, mouse, gamepad and options: bodies of core/host/functions/Input.inc.

#include "core/host/GameOptions.h"
#include "core/host/InputEvents.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/SlotGrid.h"

namespace {

using sandbox::Game;
using velmor::Vec2;

namespace virtualKey {
constexpr std::int32_t backspace = 8;
constexpr std::int32_t tab = 9;
constexpr std::int32_t enter = 13;
constexpr std::int32_t escape = 27;
constexpr std::int32_t f1 = 112;
constexpr std::int32_t f5 = 116;
} // namespace virtualKey

constexpr std::int32_t perspectives = 3;
constexpr std::int32_t slotsInRow = 9;

bool isMapped(Game& game, const std::string& action, std::int32_t key) {
    const auto* const mapping =
        velmor::game_findKeyMapping(game.client.getOptions(), velmor::InputMode::KeyboardAndMouse, &action);
    return mapping != nullptr && std::find(mapping->keys.begin(), mapping->keys.end(), key) != mapping->keys.end();
}

/// The slot of the hotbar that the key chooses; -1 for none.
std::int32_t hotbarSlot(Game& game, std::int32_t key) {
    for (std::int32_t slot = 0; slot < slotsInRow; ++slot) {
        if (isMapped(game, "key.hotbar." + std::to_string(slot + 1), key)) {
            return slot;
        }
    }
    return -1;
}

void pressInWorld(Game& game, std::int32_t key) {
    sandbox::Options& options = game.client.options;
    if (key == virtualKey::escape) {
        game.openScreen("pause_screen");
    } else if (key == virtualKey::f1) {
        bool& hidden = options.at(velmor::optionId::hideHud).boolValue;
        hidden = !hidden;
    } else if (key == virtualKey::f5) {
        float& value = options.at(sandbox::optionNumber::perspective).value;
        value = static_cast<float>((static_cast<std::int32_t>(value) + 1) % perspectives);
    } else if (const std::int32_t slot = hotbarSlot(game, key); slot >= 0) {
        game.client.player->select(slot);
    } else if (isMapped(game, "key.inventory", key)) {
        game.openScreen("inventory_screen");
    } else if (isMapped(game, "key.chat", key) || isMapped(game, "key.command", key)) {
        game.openScreen("chat_screen");
    }
}

void pressOnScreen(Game& game, std::int32_t key) {
    const bool inChat = game.topScreen->name == "chat_screen";
    if (key == virtualKey::escape ||
        (game.topScreen->name == "inventory_screen" && isMapped(game, "key.inventory", key))) {
        game.closeScreen();
    } else if (inChat && key == virtualKey::enter) {
        game.submitChat();
    } else if (inChat && key == virtualKey::tab) {
        velmor::game_completeChatText(game.chatBox.get());
        game.followChatBox();
    } else if (inChat && key == virtualKey::backspace) {
        game.typeInChat(
            game.chatBox->typedText.substr(0, game.chatBox->typedText.size() - !game.chatBox->typedText.empty()));
    }
}

void touchSlot(Game& game, bool select) {
    if (const auto slot = sandbox::slotUnderPointer(game)) {
        (select ? velmor::game_selectContainerSlot : velmor::game_hoverContainerSlot)(&game.inventory, &slot->container,
                                                                                      slot->slot);
    }
}

bool isOver(Game& game, sandbox::Screen& screen, const char* button) {
    const sandbox::Control* const control = screen.find(button);
    if (control == nullptr) {
        return false;
    }
    const float x = game.client.cursorPosition.x * game.gui.inverseGuiScale - control->position.x;
    const float y = game.client.cursorPosition.y * game.gui.inverseGuiScale - control->position.y;
    return x >= 0 && y >= 0 && x < control->size.x && y < control->size.y;
}

void click(Game& game) {
    sandbox::Screen& screen = game.topScreen == nullptr ? *game.baseScreen : *game.topScreen;
    const std::string sound = "random.click";
    const auto pressed = [&](const char* button) {
        const bool hit = isOver(game, screen, button);
        if (hit) {
            velmor::game_playUiSound(&game.client, &sound, 1, 1);
        }
        return hit;
    };
    if (screen.name == "inventory_screen") {
        touchSlot(game, true);
    } else if (pressed("play_button")) {
        game.enterWorld();
    } else if (pressed("server_button")) {
        game.connect(std::string(sandbox::HiveServer::host), sandbox::usualPort);
    } else if (pressed("resume_button")) {
        game.closeScreen();
    } else if (pressed("leave_button")) {
        game.leaveWorld();
    }
}

} // namespace

namespace sandbox {

bool Game::isHeld(const std::string& action) {
    const auto anyHeld = [&](velmor::InputMode mode, const std::set<std::int32_t>& held) {
        const auto* const mapping = velmor::game_findKeyMapping(client.getOptions(), mode, &action);
        return mapping != nullptr && std::any_of(mapping->keys.begin(), mapping->keys.end(),
                                                 [&](std::int32_t key) { return held.count(key) != 0; });
    };
    return anyHeld(velmor::InputMode::KeyboardAndMouse, heldKeys) ||
           anyHeld(velmor::InputMode::Gamepad, heldPadButtons);
}

void Game::pressKey(std::int32_t key, bool down) {
    velmor::game_keyEvent(key, down);
}

void Game::pressMouse(std::int8_t button, std::int8_t pressed) {
    const Vec2 at = client.cursorPosition;
    velmor::game_mouseEvent(client.mouseDevice, button, pressed, static_cast<std::int16_t>(at.x),
                            static_cast<std::int16_t>(at.y), 0, 0, false);
}

void Game::moveMouse(Vec2 position) {
    const Vec2 from = client.cursorPosition;
    velmor::game_mouseEvent(client.mouseDevice, velmor::mouseButton::move, 0, static_cast<std::int16_t>(position.x),
                            static_cast<std::int16_t>(position.y), static_cast<std::int16_t>(position.x - from.x),
                            static_cast<std::int16_t>(position.y - from.y), false);
}

void Game::turnMouse(Vec2 delta) {
    const Vec2 at = client.cursorPosition;
    velmor::game_mouseEvent(client.mouseDevice, velmor::mouseButton::move, 0, static_cast<std::int16_t>(at.x),
                            static_cast<std::int16_t>(at.y), static_cast<std::int16_t>(delta.x),
                            static_cast<std::int16_t>(delta.y), false);
}

} // namespace sandbox

namespace velmor {
extern "C" {

void body_keyEvent(std::int32_t key, bool pressed) {
    Game& game = sandbox::game();
    game.input.push_back({"key", key, pressed, 0, 0, 0});
    game.client.inputMode = InputMode::KeyboardAndMouse;
    const bool wasHeld = game.heldKeys.count(key) != 0;
    if (!pressed) {
        game.heldKeys.erase(key);
        return;
    }
    game.heldKeys.insert(key);
    if (wasHeld) {
        return;
    }
    if (game.topScreen != nullptr) {
        pressOnScreen(game, key);
    } else if (game.isInWorld()) {
        pressInWorld(game, key);
    } else if (key == virtualKey::enter) {
        game.enterWorld();
    }
}

void body_mouseEvent(void* /*device*/, std::int8_t button, std::int8_t pressed, std::int16_t x, std::int16_t y,
                     std::int16_t deltaX, std::int16_t deltaY, bool /*forceMotion*/) {
    Game& game = sandbox::game();
    const bool inPlay = game.main.mouseGrabbed && game.isInWorld();
    const bool moves = button == mouseButton::move;
    const char* const kind = moves ? "move" : button == mouseButton::wheel ? "wheel" : "mouse";
    game.input.push_back({kind, button, pressed > 0, static_cast<float>(x), static_cast<float>(y), 0});
    game.client.inputMode = InputMode::KeyboardAndMouse;
    if (moves) {
        game.client.cursorPosition = {static_cast<float>(x), static_cast<float>(y)};
        if (inPlay) {
            game.mouseTravel.x += static_cast<float>(deltaX);
            game.mouseTravel.y += static_cast<float>(deltaY);
        } else {
            touchSlot(game, false);
        }
    } else if (button == mouseButton::wheel && inPlay) {
        sandbox::Player& player = *game.client.player;
        player.select((player.carried.selectedSlot + (pressed > 0 ? slotsInRow - 1 : 1)) % slotsInRow);
    } else if (button == mouseButton::left && pressed > 0) {
        if (inPlay) {
            game.hitAimed();
        } else {
            click(game);
        }
    }
}

void body_gamepadButtonEvent(void* /*device*/, GamepadButtonEvent* event) {
    Game& game = sandbox::game();
    game.input.push_back({"button", event->button, event->state != 0, 0, 0, 0});
    game.client.inputMode = InputMode::Gamepad;
    if (event->state != 0) {
        game.heldPadButtons.insert(event->button);
    } else {
        game.heldPadButtons.erase(event->button);
    }
}

void body_gamepadStickEvent(void* /*device*/, GamepadStickEvent* event) {
    Game& game = sandbox::game();
    game.input.push_back({"stick", event->stick, false, event->x, event->y, event->state});
    game.client.inputMode = InputMode::Gamepad;
    game.sticks[event->stick == 0 ? 0 : 1] = event->state == 2 ? Vec2{} : Vec2{event->x, event->y};
}

void body_gamepadTriggerEvent(void* /*device*/, GamepadTriggerEvent* event) {
    Game& game = sandbox::game();
    game.input.push_back({"trigger", event->trigger, event->value > 0, event->value, 0, 0});
    game.client.inputMode = InputMode::Gamepad;
}

const KeyMapping* body_findKeyMapping(GameOptions* options, InputMode mode, const std::string* action) {
    return static_cast<const sandbox::Options*>(options)->findMapping(mode, *action);
}

GameOption* body_findOption(GameOptions* options, std::int32_t id) {
    return static_cast<sandbox::Options*>(options)->find(id);
}

} // extern "C"
} // namespace velmor
