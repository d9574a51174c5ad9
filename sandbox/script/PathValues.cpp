#include "sandbox/script/PathValues.h"

#include "sandbox/game/Game.h"
#include "sandbox/script/ReadJson.h"
#include "sandbox/script/ScriptError.h"
#include "sandbox/script/WorldAccess.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace sandbox {
namespace {

using Value = nlohmann::json;

/// A path such as options.38 or actors.2.onGround: what it begins with, a number, and what follows it with its dot.
struct NumberedPath {
    std::uint32_t number{};
    std::string_view rest;
};

std::optional<NumberedPath> readNumberedPath(const std::string& path, std::string_view prefix) {
    if (path.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    NumberedPath result;
    const char* const end = path.data() + path.size();
    const auto read = std::from_chars(path.data() + prefix.size(), end, result.number);
    if (read.ec != std::errc() || (read.ptr != end && *read.ptr != '.')) {
        return std::nullopt;
    }
    result.rest = std::string_view(read.ptr, static_cast<std::size_t>(end - read.ptr));
    return result;
}

velmor::GameOption& findOption(Game& game, std::int32_t id) {
    velmor::GameOption* const option = game.client.options.find(id);
    if (option == nullptr) {
        throw ScriptError("the game has no option " + std::to_string(id));
    }
    return *option;
}

/// The value of an option, or what `member` names of it.
Json getOption(const velmor::GameOption& option, std::string_view member) {
    if (member.empty()) {
        return option.type == velmor::OptionType::Bool ? Json(option.boolValue) : toJson(option.value);
    }
    if (member == ".locked") {
        return option.locked;
    }
    if (member == ".minimum" || member == ".maximum") {
        return toJson(member == ".minimum" ? option.minimum : option.maximum);
    }
    throw ScriptError("an option has no value " + std::string(member.substr(1)));
}

void setOption(velmor::GameOption& option, std::string_view member, const Value& value) {
    (void)getOption(option, member);
    if (member == ".locked" || (member.empty() && option.type == velmor::OptionType::Bool)) {
        (member.empty() ? option.boolValue : option.locked) = readBool(value);
    } else {
        (member.empty() ? option.value : member == ".minimum" ? option.minimum : option.maximum) = readNumber(value);
    }
}

Mob& findDroppedItem(Game& game, const NumberedPath& path) {
    (void)ownPlayer(game);
    auto* const mob = dynamic_cast<Mob*>(game.findActor(path.number));
    if (path.rest != ".onGround") {
        throw ScriptError("an actor has no value " + std::string(path.rest));
    }
    if (mob == nullptr || mob->typeRecord->name != "item") {
        throw ScriptError("no such dropped item: " + std::to_string(path.number));
    }
    return *mob;
}

/// The control that a path such as control.paper_doll.position names; null for any other path.
Control* findControlOf(Game& game, const std::string& path) {
    constexpr std::string_view prefix = "control.";
    constexpr std::string_view suffix = ".position";
    if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() <= prefix.size() + suffix.size()) {
        return nullptr;
    }
    const std::string name = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    Control* const control = game.baseScreen->find(name);
    if (control == nullptr) {
        throw ScriptError("the screen has no control " + name);
    }
    return control;
}

void place(Control& control, const Value& value) {
    const auto position = readNumbers(value, 2);
    control.position = {position[0], position[1]};
    markDescendants(control);
}

constexpr std::string_view slotPrefix = "slot.";
constexpr std::string_view keyboardPrefix = "keyboard.";
constexpr std::string_view gamepadPrefix = "gamepad.";

Json getSlot(Game& game, const NumberedPath& path) {
    if (path.number > Player::lastSlot || !path.rest.empty()) {
        throw ScriptError("there are the slots 0 to " + std::to_string(Player::lastSlot));
    }
    const velmor::ItemStack& item = ownPlayer(game).slot(static_cast<std::int32_t>(path.number));
    return item.name.empty() ? Json(nullptr)
                             : Json({{"item", item.name}, {"count", item.count}, {"damage", item.damage}});
}

/// The keys of an action that a path such as keyboard.key.jump names; null for any other path.
std::vector<std::int32_t>* findKeys(Game& game, const std::string& path) {
    for (const auto& [prefix, table] : {std::pair(keyboardPrefix, &game.client.options.keyboard),
                                        std::pair(gamepadPrefix, &game.client.options.gamepad)}) {
        if (path.starts_with(prefix)) {
            const auto row = std::find_if(table->begin(), table->end(), [&, skip = prefix.size()](const auto& mapping) {
                return mapping.action == std::string_view(path).substr(skip);
            });
            if (row == table->end()) {
                throw ScriptError("unknown action: " + path.substr(prefix.size()));
            }
            return &row->keys;
        }
    }
    return nullptr;
}

} // namespace

std::optional<Json> getPathValue(Game& game, const std::string& path) {
    if (const auto option = readNumberedPath(path, "options.")) {
        return getOption(findOption(game, static_cast<std::int32_t>(option->number)), option->rest);
    }
    if (const auto actor = readNumberedPath(path, "actors.")) {
        return Json(findDroppedItem(game, *actor).onGround);
    }
    if (const auto slot = readNumberedPath(path, slotPrefix)) {
        return getSlot(game, *slot);
    }
    if (const auto* const keys = findKeys(game, path)) {
        return Json(*keys);
    }
    if (const Control* const control = findControlOf(game, path)) {
        return toJson(control->position);
    }
    return std::nullopt;
}

bool setPathValue(Game& game, const std::string& path, const Value& value) {
    if (const auto option = readNumberedPath(path, "options.")) {
        setOption(findOption(game, static_cast<std::int32_t>(option->number)), option->rest, value);
    } else if (const auto actor = readNumberedPath(path, "actors.")) {
        Mob& item = findDroppedItem(game, *actor);
        item.onGround = readBool(value);
        item.heldByScript = true;
    } else if (readNumberedPath(path, slotPrefix)) {
        throw ScriptError("only to be read: " + path);
    } else if (Control* const control = findControlOf(game, path)) {
        place(*control, value);
    } else if (auto* const keys = findKeys(game, path)) {
        *keys = readIntegers(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    } else {
        return false;
    }
    return true;
}

} // namespace sandbox
