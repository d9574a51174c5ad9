#pragma once

#include "core/host/GameTypes.h"
#include "modules/EventSlots.h"
#include "modules/Module.h"
#include "modules/ModuleId.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

namespace velmor {

class ModuleRoster;

/// The owner of all modules, and the road of every event to them.
///
/// Life: initModules() fills a roster and publishes it whole; removeAll() switches the modules off and takes the roster
/// back, and from then on there are no modules for anyone; releaseRetired() destroys them. Between the last two,
/// detours that hold a plain pointer to a module, and walks that were under way, may still use theirs. These three are
/// called by one thread at a time.
///
/// Everything else may be called on any thread at any time, from inside a walk too. A published roster never changes,
/// so there is nothing to lock: a walk costs the modules that it calls and a look at a few words, and walks on several
/// threads don't meet. What is handed out by reference or span is good until releaseRetired().
///
/// A walk (`fire...`) calls one slot of each module in ascending order of the ids, read as signed numbers. Of a slot
/// that a module doesn't override, nothing would be seen; it is left out. Whether a module is on is looked at when its
/// turn comes. No walk allocates.
class ModuleManager {
public:
    /// Fills the manager by a call of `registerAll`, which calls addModule() for each module.
    void initModules(void (*registerAll)(ModuleManager&));
    /// Only inside initModules(). Of two modules with one id the first stays; getModule() finds neither yet.
    template <typename T>
    void addModule() {
        add(moduleId(T::className), std::make_shared<T>(), overriddenSlots<T>());
    }
    [[nodiscard]] bool isInitialized() const;

    /// Empty if there is no such module.
    [[nodiscard]] std::shared_ptr<Module> getModule(std::int32_t id) const;
    /// As above, by the class of the module.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> getModule() const {
        return std::static_pointer_cast<T>(getModule(moduleId(T::className)));
    }
    /// Compares whole names, without regard to the case of ASCII letters. Empty if there is no such module.
    [[nodiscard]] std::shared_ptr<Module> getModuleByName(const std::string& name) const;
    /// How many modules have `text`, which is in lower case, in their display name. All for an empty one.
    [[nodiscard]] std::size_t countMatching(const std::string& text) const;
    /// By name in byte order, upper case before lower case.
    [[nodiscard]] const std::vector<std::shared_ptr<Module>>& getSorted() const;
    /// In the order of the walks.
    [[nodiscard]] std::span<Module* const> getModules() const;

    /// Has each module load from the document `config`; the menu is closed in the end, whatever that says. A module
    /// that can't read its part goes to its defaults, and the log has the reason; the names of these are returned.
    std::vector<std::string> loadAll(const nlohmann::json& config);
    /// Has each module save in the document `config`, which is an object or null.
    void saveAll(nlohmann::json& config) const;
    /// Switches off the modules that may not run on `server`, with a message for each. An empty address stands for the
    /// present connection.
    void disableBlocked(const std::string& server);

    /// Switches all modules off and lets go of them.
    void removeAll();
    /// Destroys what removeAll() let go of. To be called when no thread can be in a detour any more.
    void releaseRetired();

    void fireLocalPlayerTick(GameMode* gameMode);
    void fireTick(GameMode* gameMode);
    void fireKeybindKey(std::int32_t key, bool pressed);
    void fireKey(std::int32_t key, bool pressed, bool* cancel);
    void fireRender(UiRenderContext* context);
    void fireRenderHud(UiRenderContext* context);
    void fireRenderWorld();
    void fireMoveInput(MoveInputComponent* input);
    void fireLocalPlayerUpdate(Actor* player);
    void fireChatLine(std::string& line);
    void firePacketSend(Packet* packet);
    void firePacketReceive(Packet* packet, bool* cancel);
    void fireActorEvent(Actor* actor);
    void fireContainerEvent(ContainerScreenController* controller);
    void fireScroll(bool up, bool* cancel);
    /// One walk for two slots: each module has its onKeybindMouse() and then, if it is on, its onMouse().
    void fireMouse(std::int32_t button, bool pressed);
    void fireKeybindGamepad(std::int32_t button, bool pressed);
    void fireAttack(Actor* target);
    void fireFrameEnd(UiRenderContext* context);

private:
    void add(std::int32_t id, std::shared_ptr<Module> module, EventSlots overridden);
    [[nodiscard]] const ModuleRoster* roster() const;
    void closeMenu() const;

    // Plain pointers, so that the manager needs no destructor: at the game's exit its threads may still be walking.
    /// Published, and so unchangeable.
    std::atomic<const ModuleRoster*> current{};
    ModuleRoster* building{};
    const ModuleRoster* retired{};
};

/// The process's manager.
[[nodiscard]] ModuleManager& moduleManager();

} // namespace velmor
