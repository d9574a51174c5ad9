#include "modules/gameplay/input/TextHotkey.h"

#include "commands/CommandManager.h"
#include "core/Client.h"
#include "core/ServerChat.h"
#include "modules/KeyCode.h"
#include "modules/StoredValue.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace velmor {
namespace {

void sendMessage(const std::string& message) {
    // Whatever the prefix of the chat is, a full stop stands for a command of the client here.
    if (message.starts_with('.')) {
        commandManager().dispatch(message);
    } else if (message.starts_with('/')) {
        sendServerCommand(message);
    } else {
        sendChatMessage(message);
    }
}

} // namespace

TextHotkey::TextHotkey() : Module(0, 3, "Sends messages, commands or client commands in chat!") {}

void TextHotkey::onKey(std::int32_t pressedKey, bool pressed, bool* /*cancel*/) {
    if (pressed) {
        sendFor(pressedKey);
    }
}

void TextHotkey::onMouse(std::int32_t button, bool pressed) {
    const std::optional<std::int32_t> index = keyCode::mouseIndex(button);
    if (pressed && index) {
        sendFor(keyCode::ofMouseIndex(*index));
    }
}

void TextHotkey::sendFor(std::int32_t keyCode) {
    if (!isMouseGrabbed()) {
        return;
    }
    // Not sent from under the lock: the message may be a command that changes the hotkeys.
    if (const std::optional<std::string> message = messageOf(keyCode)) {
        sendMessage(*message);
    }
}

std::optional<std::string> TextHotkey::messageOf(std::int32_t keyCode) const {
    const std::lock_guard locked(lock_);
    const auto found = hotkeys_.find(keyCode);
    return found == hotkeys_.end() ? std::nullopt : std::optional(found->second);
}

void TextHotkey::setHotkey(std::int32_t keyCode, const std::string& message) {
    const std::lock_guard locked(lock_);
    hotkeys_[keyCode] = message;
}

void TextHotkey::removeHotkey(std::int32_t keyCode) {
    const std::lock_guard locked(lock_);
    hotkeys_.erase(keyCode);
}

void TextHotkey::clearHotkeys() {
    const std::lock_guard locked(lock_);
    hotkeys_.clear();
}

std::map<std::int32_t, std::string> TextHotkey::hotkeys() const {
    const std::lock_guard locked(lock_);
    return hotkeys_;
}

void TextHotkey::readOwn(const nlohmann::json& stored) {
    std::map<std::int32_t, std::string> read;
    if (const nlohmann::json* const keys = findStored(stored, "keys")) {
        for (const auto& [code, message] : keys->get_ref<const nlohmann::json::object_t&>()) {
            read[std::stoi(code)] = message.get<std::string>();
        }
    }
    const std::lock_guard locked(lock_);
    hotkeys_ = std::move(read);
}

void TextHotkey::writeOwn(nlohmann::json& stored) const {
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [code, message] : hotkeys()) {
        keys[std::to_string(code)] = message;
    }
    stored["keys"] = std::move(keys);
}

} // namespace velmor
