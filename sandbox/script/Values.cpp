#include "sandbox/script/Values.h"

#include "core/platform/PlatformServices.h"
#include "sandbox/game/Game.h"
#include "sandbox/platform/GameClock.h"
#include "sandbox/platform/Services.h"
#include "sandbox/script/PathValues.h"
#include "sandbox/script/PlayerListValue.h"
#include "sandbox/script/ReadJson.h"
#include "sandbox/script/ScriptError.h"
#include "sandbox/script/WorldAccess.h"

#include <algorithm>
#include <cmath>
#include <limits>

extern "C" const PlatformServices platformServices;

namespace sandbox {
namespace {

using Value = nlohmann::json;

GameDimension& dimension(Game& game) {
    (void)ownPlayer(game);
    return *game.dimension;
}

velmor::Weather& weather(Game& game) {
    return dimension(game).weather;
}

float& attribute(Game& game, std::int32_t id) {
    return ownPlayer(game).attributes[static_cast<std::size_t>(id)].current;
}

// A row for a plain field, given by an expression that names it for a game `g`.
#define BOOL_VALUE(path, meaning, field)                                                                               \
    {                                                                                                                  \
        path, "bool", meaning,                                                                                         \
            [](Game& g, const Value& v) {                                                                              \
                auto& place = field;                                                                                   \
                place = readBool(v);                                                                                   \
            },                                                                                                         \
            [](Game& g) { return Json(field); }                                                                        \
    }
#define NUMBER_VALUE(path, meaning, field, minimum, maximum)                                                           \
    {                                                                                                                  \
        path, "number", meaning,                                                                                       \
            [](Game& g, const Value& v) {                                                                              \
                auto& place = field;                                                                                   \
                place = readNumber(v, minimum, maximum);                                                               \
            },                                                                                                         \
            [](Game& g) { return toJson(field); }                                                                      \
    }
#define INTEGER_VALUE(path, meaning, field, minimum, maximum)                                                          \
    {                                                                                                                  \
        path, "whole number", meaning,                                                                                 \
            [](Game& g, const Value& v) {                                                                              \
                auto& place = field;                                                                                   \
                place = readInteger(v, minimum, maximum);                                                              \
            },                                                                                                         \
            [](Game& g) { return Json(field); }                                                                        \
    }
#define TEXT_VALUE(path, meaning, field)                                                                               \
    {                                                                                                                  \
        path, "text", meaning,                                                                                         \
            [](Game& g, const Value& v) {                                                                              \
                auto& place = field;                                                                                   \
                place = readText(v);                                                                                   \
            },                                                                                                         \
            [](Game& g) { return Json(field); }                                                                        \
    }

constexpr std::int32_t anyInteger = std::numeric_limits<std::int32_t>::max();

void setVersion(Game& /*game*/, const Value& value) {
    const auto numbers = readNumbers(value, 4, 0, 65535);
    std::array<std::uint16_t, 4> version{};
    std::transform(numbers.begin(), numbers.end(), version.begin(),
                   [](float n) { return static_cast<std::uint16_t>(n); });
    services::setPackageVersion(version);
}

Json getVersion(Game& /*game*/) {
    std::array<std::uint16_t, 4> version{};
    platformServices.packageVersion(version.data());
    return version;
}

void setSystemTime(Game& /*game*/, const Value& value) {
    if (!value.is_number_integer() || value < 0 || value > 253402300799000) {
        throw ScriptError("expected milliseconds since 1970: " + print(value));
    }
    clock::setSystemMilliseconds(value.get<std::int64_t>());
}

void setWebServer(Game& /*game*/, const Value& value) {
    const std::string address = readText(value);
    if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://")) {
        throw ScriptError("expected an address such as http://127.0.0.1:8080: " + address);
    }
    services::setWebServer(address);
}

void setUser(Game& game, const Value& value) {
    if (value.is_null()) {
        game.client.user.reset();
    } else {
        const std::string xuid = game.client.user ? game.client.user->xuid : "";
        game.client.user = velmor::User{readText(value), xuid};
    }
}

velmor::User& user(Game& game) {
    if (!game.client.user) {
        throw ScriptError("nobody is signed in");
    }
    return *game.client.user;
}

void setWindowSize(Game& game, const Value& value) {
    const auto size = readNumbers(value, 2, 1, 4096);
    game.resize({size[0], size[1]});
}

void setGuiScale(Game& game, const Value& value) {
    game.gui.wantedScale = readNumber(value, 0.25F, 20);
    game.resize(game.gui.windowSize);
}

void setInputMode(Game& game, const Value& value) {
    const std::int32_t mode = readInteger(value, 1, 4);
    if (mode == 3) {
        throw ScriptError("there is no input mode 3");
    }
    game.client.inputMode = static_cast<velmor::InputMode>(mode);
}

void setPosition(Game& game, const Value& value) {
    Player& player = ownPlayer(game);
    const auto place = readNumbers(value, 3);
    player.state.position = player.state.previousPosition = {place[0], place[1], place[2]};
}

void setVelocity(Game& game, const Value& value) {
    Player& player = ownPlayer(game);
    const auto velocity = readNumbers(value, 3, -100, 100);
    player.state.velocity = {velocity[0], velocity[1], velocity[2]};
}

void setRotation(Game& game, const Value& value) {
    Player& player = ownPlayer(game);
    const auto angles = readNumbers(value, 2, -360, 360);
    // As the mouse leaves it: from -180 to 180.
    player.rotation = {angles[0], std::remainder(angles[1], 360.0F)};
}

Json getRotation(Game& game) {
    const velmor::Rotation rotation = ownPlayer(game).rotation;
    return {toJson(rotation.pitch), toJson(rotation.yaw)};
}

void setGameType(Game& game, const Value& value) {
    Player& player = ownPlayer(game);
    player.gameType = readInteger(value, 0, 6);
    game.entities->ensure<velmor::GameTypeComponent>(player.entity).type = player.gameType;
}

void setEffects(Game& game, const Value& value) {
    Player& player = ownPlayer(game);
    std::vector<velmor::Effect> records;
    for (const velmor::Effect& effect : readEffects(value)) {
        if (effect.id != 0) {
            records.push_back(effect);
        }
    }
    player.setEffects(std::move(records));
}

Json getEffects(Game& game) {
    Json ids = Json::array();
    for (const velmor::Effect& effect : ownPlayer(game).effects) {
        if (effect.id != 0) {
            ids.push_back(effect.id);
        }
    }
    return ids;
}

void setEffectRecords(Game& game, const Value& value) {
    Player& player = ownPlayer(game);
    std::vector<velmor::Effect> records;
    for (const Value& entry : readObjects(value, {"id", "duration", "amplifier"})) {
        const auto number = [&entry](const char* name) {
            using Limits = std::numeric_limits<std::int32_t>;
            return readInteger(entry.value(name, Value(0)), Limits::min(), Limits::max());
        };
        records.push_back({number("id"), number("duration"), number("amplifier")});
    }
    player.setEffects(std::move(records));
}

Json getEffectRecords(Game& game) {
    Json records = Json::array();
    for (const velmor::Effect& effect : ownPlayer(game).effectRecords) {
        records.push_back({{"id", effect.id}, {"duration", effect.remainingTicks}, {"amplifier", effect.amplifier}});
    }
    return records;
}

void setPacks(Game& game, const Value& value) {
    std::vector<velmor::ResourcePack> packs;
    for (const Value& entry : readObjects(value, {"name", "path"})) {
        packs.push_back({readText(entry.value("name", Value(""))), readText(entry.value("path", Value("")))});
    }
    game.main.resourcePacks = std::move(packs);
}

Json getPacks(Game& game) {
    Json packs = Json::array();
    for (const velmor::ResourcePack& pack : game.main.resourcePacks) {
        packs.push_back({{"name", pack.name}, {"path", pack.path}});
    }
    return packs;
}

const ScriptValue& findValue(const std::string& path) {
    const auto& values = scriptValues();
    const auto found = std::find_if(values.begin(), values.end(), [&](const auto& row) { return row.path == path; });
    if (found == values.end()) {
        throw ScriptError("unknown value: " + path);
    }
    return *found;
}

velmor::FigureRecord& paperDoll(Game& game) {
    (void)ownPlayer(game);
    return *game.baseScreen->find("paper_doll")->componentList.back().figure;
}

} // namespace

const std::vector<ScriptValue>& scriptValues() {
    static const std::vector<ScriptValue> values{
        BOOL_VALUE("game.starting", "the game has not finished starting", g.main.starting),
        BOOL_VALUE("game.wordFilter", "words that not everybody likes are masked in the chat", g.main.wordFilter),
        TEXT_VALUE("game.language", "code of the language, such as en_US", g.main.languageCode),
        {"game.packs", "list of objects",
         "resource packs in the order in which they are applied: name and path of each", setPacks, getPacks},
        {"game.version", "4 whole numbers", "package version: major, minor, build, revision", setVersion, getVersion},
        {"time.system", "whole number", "system clock, in milliseconds since 1970", setSystemTime,
         [](Game&) { return Json(clock::systemMilliseconds()); }},
        {"web.server", "text", "where web requests go, such as http://127.0.0.1:8080; empty: each to its own server",
         setWebServer, [](Game&) { return Json(services::webServer()); }},
        NUMBER_VALUE("timers.game", "game ticks in a second", g.gameTimer.ticksPerSecond, 1, 1000),
        {"user.name", "text or null", "display name of the signed-in user; null: nobody is", setUser,
         [](Game& g) { return g.client.user ? Json(g.client.user->displayName) : Json(nullptr); }},
        TEXT_VALUE("user.xuid", "what servers know his account by", user(g).xuid),
        {"window.size", "2 numbers", "size of the window in pixels", setWindowSize,
         [](Game& g) { return toJson(g.gui.windowSize); }},
        {"gui.scale", "number", "the GUI scale that the game chooses itself", setGuiScale,
         [](Game& g) { return toJson(g.gui.wantedScale); }},
        {"input.mode", "whole number", "1 keyboard and mouse, 2 touch, 4 gamepad", setInputMode,
         [](Game& g) { return Json(static_cast<std::int32_t>(g.client.inputMode)); }},
        {"player.position", "3 numbers", "place of the eyes", setPosition,
         [](Game& g) { return toJson(ownPlayer(g).state.position); }},
        {"player.velocity", "3 numbers", "blocks a tick", setVelocity,
         [](Game& g) { return toJson(ownPlayer(g).state.velocity); }},
        {"player.rotation", "2 numbers", "pitch and yaw in degrees", setRotation, getRotation},
        INTEGER_VALUE("player.hurtTime", "ticks that the player is still shown as hurt", ownPlayer(g).hurtTime, 0,
                      1000),
        {"player.jumpHeld", "bool, to be read", "the jump key counts as held", nullptr,
         [](Game& g) { return Json(ownPlayer(g).moveInput->jumpHeld); }},
        {"player.sneakHeld", "bool, to be read", "the sneak key counts as held", nullptr,
         [](Game& g) { return Json(ownPlayer(g).moveInput->sneakHeld); }},
        {"player.sprintHeld", "bool, to be read", "the sprint key counts as held", nullptr,
         [](Game& g) { return Json(ownPlayer(g).moveInput->sprintHeld); }},
        BOOL_VALUE("player.onFire", "the fire overlay is drawn", ownPlayer(g).onFire),
        BOOL_VALUE("player.inPortal", "the portal overlay is drawn", ownPlayer(g).inPortal),
        {"player.headBlock", "whole number", "id of the block that the head is in; 0: none",
         [](Game& g, const Value& v) { ownPlayer(g).headBlock = static_cast<std::uint16_t>(readInteger(v, 0, 65535)); },
         [](Game& g) { return Json(ownPlayer(g).headBlock); }},
        {"player.selectedSlot", "whole number", "slot of the hotbar that is in the hand, 0 to 8",
         [](Game& g, const Value& v) { ownPlayer(g).select(readInteger(v, 0, 8)); },
         [](Game& g) { return Json(ownPlayer(g).carried.selectedSlot); }},
        {"player.gameType", "whole number", "0 survival, 1 creative, 2 adventure, 5 the level's default, 6 spectator",
         setGameType, [](Game& g) { return Json(ownPlayer(g).gameType); }},
        NUMBER_VALUE("player.health", "20 is full; at 0 the player is dead", attribute(g, velmor::attributeId::health),
                     0, 1000),
        NUMBER_VALUE("player.absorption", "health on top of the full one",
                     attribute(g, velmor::attributeId::absorption), 0, 1000),
        NUMBER_VALUE("player.experience", "how full the bar is", attribute(g, velmor::attributeId::experience), 0, 1),
        {"player.effects", "list of whole numbers", "ids of the effects on the player, 1 to 30", setEffects,
         getEffects},
        {"player.effectRecords", "list of objects", "the same effects: id, duration (in ticks) and amplifier of each",
         setEffectRecords, getEffectRecords},
        TEXT_VALUE("level.name", "name of the world", level(g).name),
        {"level.players", "list of texts or objects",
         "the players in the world, the host first: names, or objects as told below; to be read as names", setPlayers,
         getPlayers},
        INTEGER_VALUE("level.defaultGameType", "as player.gameType", level(g).defaultGameType, 0, 6),
        INTEGER_VALUE("level.time", "ticks since the world began", level(g).time, 0, anyInteger),
        NUMBER_VALUE("dimension.rainLevel", "how hard it rains", weather(g).rainLevel, 0, 1),
        NUMBER_VALUE("dimension.lightningLevel", "how hard it thunders", weather(g).lightningLevel, 0, 1),
        INTEGER_VALUE("dimension.loadedChunks", "chunks that are loaded around the player's own, to each side",
                      dimension(g).loadedChunks, -1, 64),
        INTEGER_VALUE("server.ping", "milliseconds of the last round trip; -1: not connected", g.sender.peer.lastPing,
                      -1, anyInteger),
        BOOL_VALUE("server.silent", "TheHive's far side says and does nothing of its own accord", g.hive.silent),
        TEXT_VALUE("server.numericAddress", "what the server's address came to", g.sender.connection->numericAddress),
        TEXT_VALUE("hud.bossName", "name over the boss bar; empty: no boss", g.hud.bossName),
        BOOL_VALUE("hud.sidebar", "the scoreboard is shown", g.hud.sidebar),
        BOOL_VALUE("hud.hiveSidebar", "the scoreboard is the one that TheHive sends", g.hud.hiveSidebar),
        NUMBER_VALUE("hud.paperDollAlpha", "how much of the paper doll there is to be seen", paperDoll(g).alpha, 0, 1),
    };
    return values;
}

Json getValue(Game& game, const std::string& path) {
    const std::optional<Json> found = getPathValue(game, path);
    return found ? *found : findValue(path).get(game);
}

void setValue(Game& game, const std::string& path, const Value& value) {
    if (setPathValue(game, path, value)) {
        return;
    }
    const ScriptValue& found = findValue(path);
    if (found.set == nullptr) {
        throw ScriptError("only to be read: " + path);
    }
    found.set(game, value);
}

} // namespace sandbox
