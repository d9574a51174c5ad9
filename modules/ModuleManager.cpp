#include "modules/ModuleManager.h"

#include "core/Client.h"
#include "core/Log.h"
#include "core/Notification.h"
#include "core/base/LowerCase.h"
#include "core/base/Scrambled.h"
#include "modules/KeyCode.h"
#include "modules/ModuleRoster.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <exception>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

namespace velmor {
namespace {

constinit ModuleManager manager;
const std::vector<std::shared_ptr<Module>> noModules;

/// Calls `visit(block, bit, module)` for each module whose bit `interest(block)` has set. That is asked again after
/// each call, for a call may switch modules that stand further back.
template <typename Interest, typename Visit>
void visitModules(const ModuleRoster* roster, Interest interest, Visit visit) {
    if (roster == nullptr) {
        return;
    }
    for (const ModuleBlock& block : roster->blocks) {
        std::uint64_t ahead = ~std::uint64_t{0};
        while (const std::uint64_t wanted = interest(block) & ahead) {
            const std::uint64_t bit = wanted & -wanted;
            ahead = ~(bit | (bit - 1));
            visit(block, bit, *block.modules[static_cast<std::size_t>(std::countr_zero(bit))]);
        }
    }
}

/// Every module, on or off.
template <typename... Parameters>
void walkAll(const ModuleRoster* roster, void (Module::*event)(Parameters...),
             std::type_identity_t<Parameters>... arguments) {
    if (roster != nullptr) {
        for (Module* module : roster->modules) {
            (module->*event)(arguments...);
        }
    }
}

/// Whether the module behind `bit`, one of the block's candidates, gets events.
bool isGateOpen(const ModuleBlock& block, std::uint64_t bit, const Module& module) {
    const bool asked = (block.overriding(EventSlot::Gate) & bit) != 0;
    return !asked || module.isEnabled() || module.runsWhenDisabled();
}

/// The modules that are on and override `event`, which stands in `slot`.
template <typename... Parameters>
void walkEnabled(const ModuleRoster* roster, EventSlot slot, void (Module::*event)(Parameters...),
                 std::type_identity_t<Parameters>... arguments) {
    visitModules(
        roster, [slot](const ModuleBlock& block) { return block.overriding(slot) & block.candidates(); },
        [&](const ModuleBlock& block, std::uint64_t bit, Module& module) {
            if (isGateOpen(block, bit, module)) {
                (module.*event)(arguments...);
            }
        });
}

} // namespace

ModuleManager& moduleManager() {
    return manager;
}

void ModuleManager::initModules(void (*registerAll)(ModuleManager&)) {
    assert(!isInitialized() && "There are modules already: call removeAll() first");
    logLine(scrambled<"Setting up the modules">());
    auto filled = std::make_unique<ModuleRoster>();
    building = filled.get();
    registerAll(*this);
    building = nullptr;
    filled->seal();
    current.store(filled.release(), std::memory_order_release);
    closeMenu();
}

void ModuleManager::add(std::int32_t id, std::shared_ptr<Module> module, EventSlots overridden) {
    assert(building != nullptr && "Modules are added by initModules() alone");
    building->add(id, std::move(module), overridden);
}

const ModuleRoster* ModuleManager::roster() const {
    return current.load(std::memory_order_acquire);
}

bool ModuleManager::isInitialized() const {
    return roster() != nullptr;
}

void ModuleManager::closeMenu() const {
    if (const auto menu = getModule(moduleId("ClickGuiMod"))) {
        menu->setEnabled(false);
    }
}

std::shared_ptr<Module> ModuleManager::getModule(std::int32_t id) const {
    const ModuleRoster* published = roster();
    if (published == nullptr) {
        return nullptr;
    }
    const auto found = published->entries.find(id);
    return found == published->entries.end() ? nullptr : found->second.module;
}

std::shared_ptr<Module> ModuleManager::getModuleByName(const std::string& name) const {
    if (const ModuleRoster* published = roster()) {
        const std::string wanted = lowerCase(name);
        for (const auto& [id, entry] : published->entries) {
            if (lowerCase(std::string(entry.module->getName())) == wanted) {
                return entry.module;
            }
        }
    }
    return nullptr;
}

std::size_t ModuleManager::countMatching(const std::string& text) const {
    const auto modules = getModules();
    return static_cast<std::size_t>(
        std::count_if(modules.begin(), modules.end(), [&text](const Module* module) { return module->matches(text); }));
}

const std::vector<std::shared_ptr<Module>>& ModuleManager::getSorted() const {
    const ModuleRoster* published = roster();
    return published == nullptr ? noModules : published->sorted;
}

std::span<Module* const> ModuleManager::getModules() const {
    const ModuleRoster* published = roster();
    return published == nullptr ? std::span<Module* const>() : published->modules;
}

std::vector<std::string> ModuleManager::loadAll(const nlohmann::json& config) {
    std::vector<std::string> unread;
    for (Module* module : getModules()) {
        try {
            module->load(config);
        } catch (const std::exception& error) {
            logLine(fmt::format(fmt::runtime(scrambled<"{} takes its defaults, its settings don't read: {}">()),
                                module->getDisplayName(), error.what()));
            unread.emplace_back(module->getDisplayName());
        }
    }
    closeMenu();
    return unread;
}

void ModuleManager::saveAll(nlohmann::json& config) const {
    for (const Module* module : getModules()) {
        module->save(config);
    }
}

void ModuleManager::disableBlocked(const std::string& server) {
    for (Module* module : getModules()) {
        if (module->isEnabled() && module->isBlocked(server)) {
            module->setEnabled(false);
            client.notify("Module blocked", module->shownName + " is blocked on this server!", true)->setDuration(3.0F);
        }
    }
}

void ModuleManager::removeAll() {
    const ModuleRoster* published = roster();
    if (published == nullptr) {
        return;
    }
    for (Module* module : published->modules) {
        try {
            if (module->isEnabled()) {
                module->setEnabled(false);
            }
        } catch (const std::exception& error) {
            // The others have to leave the game as it was all the same.
            logLine(module->shownName + scrambled<" could not be switched off: ">() + error.what());
        }
    }
    current.store(nullptr, std::memory_order_release);
    published->older.reset(retired);
    retired = published;
}

void ModuleManager::releaseRetired() {
    delete std::exchange(retired, nullptr);
}

void ModuleManager::fireLocalPlayerTick(GameMode* gameMode) {
    walkEnabled(roster(), EventSlot::LocalPlayerTick, &Module::onLocalPlayerTick, gameMode);
}

void ModuleManager::fireTick(GameMode* gameMode) {
    walkEnabled(roster(), EventSlot::Tick, &Module::onTick, gameMode);
}

void ModuleManager::fireKeybindKey(std::int32_t key, bool pressed) {
    walkAll(roster(), &Module::onKeybindKey, key, pressed);
}

void ModuleManager::fireKey(std::int32_t key, bool pressed, bool* cancel) {
    walkEnabled(roster(), EventSlot::Key, &Module::onKey, key, pressed, cancel);
}

void ModuleManager::fireRender(UiRenderContext* context) {
    walkEnabled(roster(), EventSlot::Render, &Module::onRender, context);
}

void ModuleManager::fireRenderHud(UiRenderContext* context) {
    walkEnabled(roster(), EventSlot::RenderHud, &Module::onRenderHud, context);
}

void ModuleManager::fireRenderWorld() {
    walkEnabled(roster(), EventSlot::RenderWorld, &Module::onRenderWorld);
}

void ModuleManager::fireMoveInput(MoveInputComponent* input) {
    walkEnabled(roster(), EventSlot::MoveInput, &Module::onMoveInput, input);
}

void ModuleManager::fireLocalPlayerUpdate(Actor* player) {
    walkEnabled(roster(), EventSlot::LocalPlayerUpdate, &Module::onLocalPlayerUpdate, player);
}

void ModuleManager::fireChatLine(std::string& line) {
    walkEnabled(roster(), EventSlot::ChatLine, &Module::onChatLine, line);
}

void ModuleManager::firePacketSend(Packet* packet) {
    walkEnabled(roster(), EventSlot::PacketSend, &Module::onPacketSend, packet);
}

void ModuleManager::firePacketReceive(Packet* packet, bool* cancel) {
    walkEnabled(roster(), EventSlot::PacketReceive, &Module::onPacketReceive, packet, cancel);
}

void ModuleManager::fireActorEvent(Actor* actor) {
    walkEnabled(roster(), EventSlot::ActorEvent, &Module::onActorEvent, actor);
}

void ModuleManager::fireContainerEvent(ContainerScreenController* controller) {
    walkEnabled(roster(), EventSlot::ContainerEvent, &Module::onContainerEvent, controller);
}

void ModuleManager::fireScroll(bool up, bool* cancel) {
    walkEnabled(roster(), EventSlot::Scroll, &Module::onScroll, up, cancel);
}

void ModuleManager::fireMouse(std::int32_t button, bool pressed) {
    // A move or the wheel is bound by nobody, so it concerns only those with a keybind logic of their own.
    const bool canBeBound = keyCode::mouseIndex(button).has_value();
    visitModules(
        roster(),
        [canBeBound](const ModuleBlock& block) {
            return canBeBound ? block.occupied
                              : block.overriding(EventSlot::KeybindMouse) |
                                    (block.overriding(EventSlot::Mouse) & block.candidates());
        },
        [=](const ModuleBlock& block, std::uint64_t bit, Module& module) {
            module.onKeybindMouse(button, pressed);
            if ((block.overriding(EventSlot::Mouse) & block.candidates() & bit) != 0 &&
                isGateOpen(block, bit, module)) {
                module.onMouse(button, pressed);
            }
        });
}

void ModuleManager::fireKeybindGamepad(std::int32_t button, bool pressed) {
    walkAll(roster(), &Module::onKeybindGamepad, button, pressed);
}

void ModuleManager::fireAttack(Actor* target) {
    walkEnabled(roster(), EventSlot::Attack, &Module::onAttack, target);
}

void ModuleManager::fireFrameEnd(UiRenderContext* context) {
    walkEnabled(roster(), EventSlot::FrameEnd, &Module::onFrameEnd, context);
}

} // namespace velmor
