#include "modules/Module.h"

#include "core/Chat.h"
#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/Log.h"
#include "core/Notification.h"
#include "core/base/Relaxed.h"
#include "core/host/Game.h"
#include "core/host/Network.h"
#include "core/host/ServerAccess.h"
#include "modules/KeyCode.h"
#include "modules/ModuleId.h"
#include "modules/ModuleManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

namespace velmor {
namespace {

/// Guards the lists of blocked servers of all modules: they grow on one thread while a page reads them on another.
std::mutex blockedServersLock;

const ServerConnection* currentConnection() {
    return readLocalPlayer() == nullptr ? nullptr : getServerConnection(*client.gameClient);
}

bool isModuleEnabled(std::int32_t id) {
    const std::shared_ptr<Module> module = moduleManager().getModule(id);
    return module != nullptr && module->isEnabled();
}

} // namespace

Module::Module(std::int32_t defaultKey, std::uint32_t category, const std::string& description)
    : key(defaultKey), category(category), description(description) {
    addSetting("enabled", "", BoolField{&enabled, false}, alwaysFalse, false);
    addBool("favorite", "", &favorite, alwaysFalse);
    addKey("Key", "The key to enable this module with", &key);
    addBool("Visible", "Changes the visibility of the module in the Arraylist", &visible);
}

Module::~Module() = default;

std::int32_t Module::getKey() const {
    return readRelaxed(key);
}
void Module::setKey(std::int32_t newKey) {
    writeRelaxed(key, newKey);
}
bool Module::isVisible() const {
    return readRelaxed(visible);
}
void Module::setFavorite(bool on) {
    writeRelaxed(favorite, on);
}
bool Module::isFavorite() const {
    return readRelaxed(favorite);
}

void Module::onLocalPlayerTick(GameMode* /*gameMode*/) {}
void Module::onTick(GameMode* /*gameMode*/) {}
void Module::onKey(std::int32_t /*pressedKey*/, bool /*pressed*/, bool* /*cancel*/) {}
void Module::onEnable() {}
void Module::onDisable() {}
void Module::onRender(UiRenderContext* /*context*/) {}
void Module::onRenderHud(UiRenderContext* /*context*/) {}
void Module::onRenderWorld() {}
void Module::onMoveInput(MoveInputComponent* /*input*/) {}
void Module::onLocalPlayerUpdate(Actor* /*player*/) {}
void Module::onChatLine(std::string& /*line*/) {}
void Module::onPacketSend(Packet* /*packet*/) {}
void Module::onPacketReceive(Packet* /*packet*/, bool* /*cancel*/) {}
void Module::onActorEvent(Actor* /*actor*/) {}
void Module::onContainerEvent(ContainerScreenController* /*controller*/) {}
void Module::onScroll(bool /*up*/, bool* /*cancel*/) {}
void Module::onMouse(std::int32_t /*button*/, bool /*pressed*/) {}
void Module::onAttack(Actor* /*target*/) {}
void Module::onFrameEnd(UiRenderContext* /*context*/) {}

void Module::readOwn(const nlohmann::json& /*stored*/) {}
void Module::writeOwn(nlohmann::json& /*stored*/) const {}
void Module::resetOwn() {}

void Module::onKeybindKey(std::int32_t pressedKey, bool pressed) {
    if (pressedKey == getKey()) {
        followKey(pressed);
    }
}

void Module::onKeybindMouse(std::int32_t button, bool pressed) {
    const std::optional<std::int32_t> index = keyCode::mouseIndex(button);
    const std::int32_t bound = getKey();
    if (index && bound <= 0 && keyCode::ofMouseIndex(*index) == bound) {
        followKey(pressed);
    }
}

void Module::onKeybindGamepad(std::int32_t button, bool pressed) {
    const std::int32_t bound = getKey();
    if (bound <= 0 && button == bound + keyCode::gamepadButtonOffset) {
        followKey(pressed);
    }
}

void Module::followKey(bool pressed) {
    if (isHold()) {
        setEnabled(pressed);
    } else if (pressed) {
        toggle();
    }
}

void Module::setEnabled(bool on) {
    if (enabled.exchange(on) == on) {
        return;
    }
    if (!isHold()) {
        logLine(fmt::format("{} {}", on ? "Enabled" : "Disabled", getDisplayName()));
    }
    if (on && isBlocked("")) {
        enabled.set(false);
        printChat(fmt::format("{}{} is blocked on this server!", chatColor::error, getDisplayName()));
        return;
    }
    if (announcesSwitch()) {
        client.notify("Notification", fmt::format(" {} {}", on ? "Enabled" : "Disabled", getDisplayName()), false)
            ->setDuration(3.0F);
    }
    if (on) {
        onEnable();
    } else {
        onDisable();
    }
}

bool Module::announcesSwitch() const {
    return readLocalPlayer() != nullptr && !isModuleEnabled(moduleId("ClickGuiMod")) && !isHold() &&
           isModuleEnabled(moduleId("Notifications")) && currentScreen.name != screenName::start;
}

bool Module::isBlocked(const std::string& server) const {
    const ServerConnection* connection = server.empty() ? currentConnection() : nullptr;
    if (server.empty() && connection == nullptr) {
        return false;
    }
    const std::string& address = server.empty() ? connection->serverAddress : server;
    const std::lock_guard locked(blockedServersLock);
    return std::any_of(blockedServers.begin(), blockedServers.end(),
                       [&](const std::string& blocked) { return address.find(blocked) != std::string::npos; });
}

void Module::addBlockedServer(const std::string& server) {
    const std::lock_guard locked(blockedServersLock);
    if (std::find(blockedServers.begin(), blockedServers.end(), server) == blockedServers.end()) {
        blockedServers.push_back(server);
    }
}

void Module::save(nlohmann::json& config) const {
    nlohmann::json stored;
    for (const auto& setting : settings) {
        setting->writeTo(stored);
    }
    if (isHold()) {
        // It is on as long as its key is down, and nobody wants to begin the next evening with that.
        stored["enabled"] = false;
    }
    writeOwn(stored);
    config[getDisplayName()] = std::move(stored);
}

void Module::load(const nlohmann::json& config) {
    const bool wasEnabled = isEnabled();
    try {
        read(config);
    } catch (const std::exception&) {
        reset();
        followSwitch(wasEnabled);
        throw;
    }
    followSwitch(wasEnabled);
}

void Module::read(const nlohmann::json& config) {
    auto stored = config.find(getDisplayName());
    if (stored == config.end()) {
        stored = config.find(getFormerName());
    }
    if (stored == config.end() || stored->is_null()) {
        reset();
        return;
    }
    for (const auto& setting : settings) {
        setting->readFrom(*stored);
    }
    readOwn(*stored);
}

void Module::reset() {
    for (const auto& setting : settings) {
        setting->reset();
    }
    resetOwn();
}

void Module::followSwitch(bool wasEnabled) {
    if (enabled.get() != wasEnabled) {
        if (enabled.get()) {
            onEnable();
        } else {
            onDisable();
        }
    }
    if (!isListed() && isEnabled()) {
        setEnabled(false);
    }
}

Setting* Module::getSetting(const std::string& name) const {
    const auto found =
        std::find_if(settings.begin(), settings.end(), [&](const auto& setting) { return setting->name == name; });
    return found == settings.end() ? nullptr : found->get();
}

void Module::printMessage(const std::string& text) const {
    printChat(fmt::format("[{}]: {}", getDisplayName(), text));
}

void Module::addFloat(const std::string& name, const std::string& description, float* value, float min, float max,
                      Condition condition, bool isNew) {
    addSetting(name, description, FloatField{value, *value, min, max}, std::move(condition), isNew);
}

void Module::addInt(const std::string& name, const std::string& description, std::int32_t* value, std::int32_t min,
                    std::int32_t max, Condition condition, bool isNew) {
    addSetting(name, description, IntField{value, *value, min, max}, std::move(condition), isNew);
}

void Module::addBool(const std::string& name, const std::string& description, bool* value, Condition condition,
                     bool isNew) {
    addSetting(name, description, BoolField{value, *value}, std::move(condition), isNew);
}

void Module::addKey(const std::string& name, const std::string& description, std::int32_t* value, Condition condition,
                    bool isNew) {
    addSetting(name, description, KeyField{value, *value}, std::move(condition), isNew);
}

void Module::addColor(const std::string& name, const std::string& description, Color* value, Condition condition,
                      bool isNew) {
    addSetting(name, description, ColorField{value, *value}, std::move(condition), isNew);
}

void Module::addEnum(const std::string& name, const std::string& description, EnumChoices* choices,
                     std::int32_t defaultIndex, Condition condition, bool isNew) {
    const bool exists = defaultIndex >= 0 && static_cast<std::size_t>(defaultIndex) < choices->entries.size();
    EnumField field{choices, exists ? defaultIndex : 0};
    field.set(field.defaultIndex);
    addSetting(name, description, field, std::move(condition), isNew);
}

void Module::addSetting(const std::string& name, const std::string& description, Setting::Field field,
                        Condition condition, bool isNew) {
    settings.push_back(std::make_unique<Setting>(name, description, std::move(field), std::move(condition), isNew));
}

} // namespace velmor
