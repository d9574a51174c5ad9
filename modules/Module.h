#pragma once

#include "core/host/GameTypes.h"
#include "core/host/Geometry.h"
#include "modules/Condition.h"
#include "modules/EnabledFlag.h"
#include "modules/EnumChoices.h"
#include "modules/Setting.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

/// A feature that the user can switch: a name, a key, a list of settings and a table of events.
///
/// A class of modules names itself by `static constexpr std::string_view className`, has a constructor without
/// arguments that gives key, category and description to its base, sets the first value of each own field and then
/// declares its settings in the order of the page, and overrides the events that it wants. Overrides are public.
///
/// Modules live from start-up until no detour can run any more. An event comes on whichever thread of the game raised
/// it, two at once included; `setEnabled` and the settings' fields are touched from input, render and chat threads.
/// The fields of the base are therefore read and written as relaxed atomics.
///
/// Events that say "while on" reach a module only while isEnabled() or runsWhenDisabled() is true.
class Module {
public:
    virtual ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    /// The text of the module's row in the list of active modules. May follow the module's state, and is good until
    /// that changes.
    [[nodiscard]] virtual std::string_view getName() const = 0;
    /// The name on the pages, in messages and in the config file; never changes.
    [[nodiscard]] virtual std::string_view getDisplayName() const { return getName(); }
    [[nodiscard]] virtual std::string_view getListName() const { return getDisplayName(); }
    /// The name in files of older versions; empty if it is the same.
    [[nodiscard]] virtual std::string_view getFormerName() const { return {}; }
    /// A key code, see modules/KeyCode.h.
    [[nodiscard]] virtual std::int32_t getKey() const;
    virtual void setKey(std::int32_t newKey);
    /// Whether the module has a card on the modules page. One without is never left on by a config.
    [[nodiscard]] virtual bool isListed() const { return true; }

    /// While on: before each update of the local player.
    virtual void onLocalPlayerTick(GameMode* gameMode);
    /// While on: after each tick of the game in a world.
    virtual void onTick(GameMode* gameMode);
    /// On or off: each key event; `pressed` is only ever true in play.
    virtual void onKeybindKey(std::int32_t pressedKey, bool pressed);
    /// While on: before the game sees a key event. Set `*cancel` and the game never does.
    virtual void onKey(std::int32_t pressedKey, bool pressed, bool* cancel);
    virtual void onEnable();
    virtual void onDisable();
    /// While on: once a frame, after the game has drawn.
    virtual void onRender(UiRenderContext* context);
    /// While on: as onRender(), and only while the menu is closed.
    virtual void onRenderHud(UiRenderContext* context);
    /// While on: after the game has drawn the level.
    virtual void onRenderWorld();
    /// While on: after the game has updated its move input, which may be null.
    virtual void onMoveInput(MoveInputComponent* input);
    /// While on: before the game updates the local player's actor.
    virtual void onLocalPlayerUpdate(Actor* player);
    /// While on: before a line enters the chat. `line` may be changed.
    virtual void onChatLine(std::string& line);

    /// Takes settings and own values from `config`, the whole document, or gives them their defaults where it has none
    /// for this module. The switch goes over without its message, but onEnable() or onDisable() follow it when all else
    /// is read. Throws the JSON library's error, or a std::logic_error, for a value of the wrong type; all that the
    /// module stores is then at its defaults.
    void load(const nlohmann::json& config);
    /// Stores settings and own values in `config`, the whole document, in place of what it has for this module.
    void save(nlohmann::json& config) const;

    /// A hold module is on as long as its key is down, and says nothing about it.
    [[nodiscard]] virtual bool isHold() const { return false; }
    /// Switches the module with all that belongs to it: log, message, event. One that the present server blocks stays
    /// off.
    virtual void setEnabled(bool on);
    virtual void toggle() { setEnabled(!enabled.get()); }
    [[nodiscard]] virtual bool isEnabled() const { return enabled.get(); }
    [[nodiscard]] virtual bool isVisible() const;
    virtual void setFavorite(bool on);
    virtual void toggleFavorite() { setFavorite(!isFavorite()); }
    [[nodiscard]] virtual bool isFavorite() const;

    /// While on: before a packet goes out.
    virtual void onPacketSend(Packet* packet);
    /// While on: before the game sees a packet. Set `*cancel` and the game never does.
    virtual void onPacketReceive(Packet* packet, bool* cancel);
    /// Lets a module have its events while it is off.
    [[nodiscard]] virtual bool runsWhenDisabled() const { return false; }
    [[nodiscard]] virtual const std::string& getDescription() const { return description; }
    /// While on: before an event of the local player.
    virtual void onActorEvent(Actor* actor);
    /// While on: before the update of a container screen.
    virtual void onContainerEvent(ContainerScreenController* controller);
    /// While on: before the game sees a turn of the wheel. Set `*cancel` and the game never does.
    virtual void onScroll(bool up, bool* cancel);
    [[nodiscard]] virtual bool isHudElement() const { return false; }
    /// On or off: each mouse event, with the button as the game numbers it.
    virtual void onKeybindMouse(std::int32_t button, bool pressed);
    /// While on: directly after onKeybindMouse().
    virtual void onMouse(std::int32_t button, bool pressed);
    /// On or off: each button or trigger event of a gamepad.
    virtual void onKeybindGamepad(std::int32_t button, bool pressed);
    /// Whether the module may not run on `server`, an address; an empty one stands for the present connection.
    [[nodiscard]] virtual bool isBlocked(const std::string& server) const;
    /// While on: before an attack of the local player on `target`.
    virtual void onAttack(Actor* target);
    [[nodiscard]] virtual bool showsInArraylist() const { return true; }
    /// While on: stands in for onRender() while the game's UI is hidden.
    virtual void onFrameEnd(UiRenderContext* context);

    /// Null if no setting has exactly that name.
    [[nodiscard]] Setting* getSetting(const std::string& name) const;
    /// Bars the module from servers whose address holds `server`. For good: nothing takes a bar away. Any thread.
    void addBlockedServer(const std::string& server);
    /// Whether the display name holds `text`, which is in lower case, as it does an empty one. For modules that
    /// the manager has.
    [[nodiscard]] bool matches(const std::string& text) const { return searchName.find(text) != std::string::npos; }
    /// A chat line in the module's name.
    void printMessage(const std::string& text) const;

    /// How far the module's row in the list of active modules stands in from the window's edge.
    Vec2 slide;
    /// A key code; 0 while unbound.
    std::int32_t key;
    bool visible{true};
    bool favorite{};
    /// 0 to 4.
    std::uint32_t category;
    std::string description;
    EnabledFlag enabled;
    /// In the order of declaration; the list doesn't change after construction.
    std::vector<std::unique_ptr<Setting>> settings;
    bool isNew{};

    // For pages that draw and search the names in every frame. Empty until the manager takes the module in, fixed from
    // then on.
    /// What getDisplayName() says.
    std::string shownName;
    /// The same in lower case.
    std::string searchName;

protected:
    Module(std::int32_t defaultKey, std::uint32_t category, const std::string& description);

    // Each declares one setting, for constructors only. `value` is a field of the module; what it holds by now is the
    // default. `description` is the tooltip.

    void addFloat(const std::string& name, const std::string& description, float* value, float min, float max,
                  Condition condition = alwaysTrue, bool isNew = false);
    void addInt(const std::string& name, const std::string& description, std::int32_t* value, std::int32_t min,
                std::int32_t max, Condition condition = alwaysTrue, bool isNew = false);
    void addBool(const std::string& name, const std::string& description, bool* value, Condition condition = alwaysTrue,
                 bool isNew = false);
    void addKey(const std::string& name, const std::string& description, std::int32_t* value,
                Condition condition = alwaysTrue, bool isNew = false);
    void addColor(const std::string& name, const std::string& description, Color* value,
                  Condition condition = alwaysTrue, bool isNew = false);
    /// `choices` is filled by now. Chooses the entry at `defaultIndex`, or the first one if there is none there.
    void addEnum(const std::string& name, const std::string& description, EnumChoices* choices,
                 std::int32_t defaultIndex, Condition condition = alwaysTrue, bool isNew = false);

    // What a module stores beside its settings, under keys of its own in the same object: see modules/StoredValue.h.

    /// Takes over what `stored` has; may throw for a value of the wrong type. What `stored` may be is anything.
    virtual void readOwn(const nlohmann::json& stored);
    virtual void writeOwn(nlohmann::json& stored) const;
    virtual void resetOwn();

private:
    void addSetting(const std::string& name, const std::string& description, Setting::Field field, Condition condition,
                    bool isNew);
    void followKey(bool pressed);
    [[nodiscard]] bool announcesSwitch() const;
    void reset();
    void read(const nlohmann::json& config);
    void followSwitch(bool wasEnabled);

    std::vector<std::string> blockedServers;
};

} // namespace velmor
