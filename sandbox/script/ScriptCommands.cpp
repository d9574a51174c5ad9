// The commands of a script: the table of them, and what each does.

#include "core/host/InputEvents.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/game/Packets.h"
#include "sandbox/game/PlayerEntries.h"
#include "sandbox/platform/Services.h"
#include "sandbox/script/Queries.h"
#include "sandbox/script/ReadJson.h"
#include "sandbox/script/ScriptError.h"
#include "sandbox/script/ScriptRunner.h"
#include "sandbox/script/Values.h"
#include "sandbox/world/WorldOps.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sandbox {
namespace {

constexpr std::int64_t frameNanoseconds = 16'666'667;
constexpr int maxFrames = 1'000'000;
constexpr double maxFrameMilliseconds = 10'000;
constexpr int maxPixels = 4096;

/// What `down|up|tap` or `down|up|click` says.
struct Press {
    bool down;
    bool up;
};

Press readPress(Arguments& arguments, std::string_view both) {
    const std::size_t choice = arguments.choice({"down", "up", both});
    return {choice != 1, choice != 0};
}

Vec3 readPlace(Arguments& arguments) {
    const float x = arguments.coordinate();
    const float y = arguments.coordinate();
    return {x, y, arguments.coordinate()};
}

} // namespace

const std::vector<ScriptCommand>& scriptCommands() {
    static const std::vector<ScriptCommand> commands{
        {"client", "PATH | wait", "loads a library; waits until its start-up has ended, or until it has left",
         &ScriptRunner::client},
        {"run", "FRAMES [MILLISECONDS]", "lets frames go by, of 1/60 s or of that many milliseconds each",
         &ScriptRunner::run},
        {"key", "CODE down|up|tap", "a key, by virtual-key code", &ScriptRunner::key},
        {"mouse", "X Y [FRAMES] | turn DX DY | down|up|click BUTTON",
         "moves the pointer to a pixel, at once or in that many frames; moves the mouse by some pixels without the "
         "pointer; a button: 1 left, 2 right, 3 middle, 5 and 6 at the side",
         &ScriptRunner::mouse},
        {"wheel", "up|down", "one notch of the wheel", &ScriptRunner::wheel},
        {"pad", "button N down|up|tap | trigger N VALUE | stick N X Y",
         "the gamepad; a trigger or stick is 0 left or 1 right", &ScriptRunner::pad},
        {"chat", "TEXT", "a line handed in by the chat screen", &ScriptRunner::chat},
        {"chatbox", "TEXT", "text typed in the chat screen, which has to be open", &ScriptRunner::chatbox},
        {"complete", "", "the completion key in the chat screen", &ScriptRunner::complete},
        {"world", "enter|leave", "a world of this machine, or back to the start screen", &ScriptRunner::world},
        {"server", "ADDRESS [PORT]", "a world on a server", &ScriptRunner::server},
        {"dimension", "ID", "0 overworld, 1 nether, 2 end", &ScriptRunner::dimension},
        {"screen", "NAME | close",
         "chat_screen, inventory_screen, pause_screen or dimension_change_screen over the world",
         &ScriptRunner::screen},
        {"packet", "ID [FIELD=VALUE ...]", "a packet arrives from the server", &ScriptRunner::packet},
        {"set", "PATH VALUE", "sets a value, given in JSON", &ScriptRunner::set},
        {"get", "PATH", "tells a value", &ScriptRunner::get},
        {"spawn", "TYPE X Y Z [FIELD=VALUE ...]",
         "an actor with its eyes at that place; fields: nameTag, item, yaw, pitch, hurtTime, width, height, "
         "effects (a list of ids); for the type item: onGround; for a player, whom level.players has from then on: "
         "abilities (a list of numbers from 0 to 31)",
         &ScriptRunner::spawn},
        {"give", "SLOT ITEM [FIELD=VALUE ...]",
         "an item for a slot of the inventory, 0 to 35, for the off hand, 36, or for the armour, 37 to 40 from head to "
         "feet; fields: count, damage, maximumDamage, enchanted",
         &ScriptRunner::give},
        {"aim", "block X Y Z FACE | actor ID | none | free",
         "what the player looks at: set by the script, or free again for where he really looks", &ScriptRunner::aim},
        {"attack", "ID", "the player attacks an actor", &ScriptRunner::attack},
        {"sound", "event|level ID X Y Z [global] | at NAME X Y Z | ui NAME",
         "one of the game's four ways to play a sound; a global one is heard everywhere", &ScriptRunner::sound},
        {"query", "frame|view|input|code|chat|sent|controls|textures|clipboard|audio",
         "tells what the game drew, knows or got", &ScriptRunner::query},
        {"shot", "FILE.png", "writes the last frame as a picture", &ScriptRunner::shot},
        {"quit", "", "ends the script", &ScriptRunner::quit},
    };
    return commands;
}

Json ScriptRunner::client(Arguments& arguments) {
    const std::string path = arguments.text();
    if (path != "wait") {
        const std::string error = client_.load(path, game_.main.starting);
        if (!error.empty()) {
            throw ScriptError(error);
        }
        return Json::object();
    }
    if (!client_.hasLoaded()) {
        throw ScriptError("no client was loaded");
    }
    return {{"loaded", client_.wait([this] { runFrame(frameNanoseconds); })}};
}

Json ScriptRunner::run(Arguments& arguments) {
    const int frames = arguments.integer(1, maxFrames);
    std::int64_t nanoseconds = frameNanoseconds;
    if (!arguments.atEnd()) {
        nanoseconds = std::llround(arguments.number(0.001, maxFrameMilliseconds) * 1e6);
    }
    arguments.end();
    for (int i = 0; i < frames; ++i) {
        runFrame(nanoseconds);
    }
    return Json::object();
}

Json ScriptRunner::key(Arguments& arguments) {
    const int code = arguments.integer(1, 255);
    const Press press = readPress(arguments, "tap");
    arguments.end();
    if (press.down) {
        game_.pressKey(code, true);
    }
    if (press.up) {
        game_.pressKey(code, false);
    }
    return Json::object();
}

Json ScriptRunner::mouse(Arguments& arguments) {
    Arguments numbers = arguments;
    const std::string first = arguments.word();
    if (first == "turn") {
        const auto x = static_cast<float>(arguments.integer(-maxPixels, maxPixels));
        const auto y = static_cast<float>(arguments.integer(-maxPixels, maxPixels));
        arguments.end();
        game_.turnMouse({x, y});
        return Json::object();
    }
    if (first == "down" || first == "up" || first == "click") {
        const auto button = static_cast<std::int8_t>(arguments.integer(1, 6));
        arguments.end();
        if (button == velmor::mouseButton::wheel) {
            throw ScriptError("the wheel has a command of its own");
        }
        if (first != "up") {
            game_.pressMouse(button, 1);
        }
        if (first != "down") {
            game_.pressMouse(button, 0);
        }
        return Json::object();
    }
    const auto x = static_cast<float>(numbers.integer(0, maxPixels));
    const auto y = static_cast<float>(numbers.integer(0, maxPixels));
    const int frames = numbers.atEnd() ? 0 : numbers.integer(1, maxFrames);
    numbers.end();
    for (int left = frames; left > 0; --left) {
        const Vec2 at = game_.client.cursorPosition;
        const auto steps = static_cast<float>(left);
        game_.moveMouse({at.x + (x - at.x) / steps, at.y + (y - at.y) / steps});
        runFrame(frameNanoseconds);
    }
    game_.moveMouse({x, y});
    return Json::object();
}

Json ScriptRunner::wheel(Arguments& arguments) {
    const bool up = arguments.choice({"up", "down"}) == 0;
    arguments.end();
    game_.pressMouse(velmor::mouseButton::wheel, up ? 1 : -1);
    return Json::object();
}

Json ScriptRunner::pad(Arguments& arguments) {
    const std::size_t kind = arguments.choice({"button", "trigger", "stick"});
    if (kind == 0) {
        velmor::GamepadButtonEvent event{arguments.integer(0, 13), 0};
        const Press press = readPress(arguments, "tap");
        arguments.end();
        if (press.down) {
            event.state = 1;
            velmor::game_gamepadButtonEvent(nullptr, &event);
        }
        if (press.up) {
            event.state = 0;
            velmor::game_gamepadButtonEvent(nullptr, &event);
        }
    } else if (kind == 1) {
        velmor::GamepadTriggerEvent event{arguments.integer(0, 1), 0};
        event.value = static_cast<float>(arguments.number(0, 1));
        arguments.end();
        velmor::game_gamepadTriggerEvent(nullptr, &event);
    } else {
        velmor::GamepadStickEvent event{arguments.integer(0, 1), 1, 0, 0};
        event.x = static_cast<float>(arguments.number(-1, 1));
        event.y = static_cast<float>(arguments.number(-1, 1));
        arguments.end();
        velmor::game_gamepadStickEvent(nullptr, &event);
    }
    return Json::object();
}

Json ScriptRunner::chat(Arguments& arguments) {
    const std::string line = arguments.typedText();
    requireWorld();
    velmor::game_submitChatLine(game_.chatBox.get(), &line);
    return Json::object();
}

Json ScriptRunner::chatBoxAnswer() const {
    Json suggestions = Json::array();
    for (const auto& entry : game_.chatBox->suggestions.entries) {
        suggestions.push_back({{"display", entry.displayText},
                               {"completed", entry.completedText},
                               {"description", entry.description},
                               {"matchStart", entry.matchStart}});
    }
    return {{"text", game_.chatBox->typedText}, {"suggestions", std::move(suggestions)}};
}

Json ScriptRunner::chatbox(Arguments& arguments) {
    const std::string text = arguments.typedText();
    if (game_.topScreen == nullptr || game_.topScreen->name != "chat_screen") {
        throw ScriptError("the chat screen is not open");
    }
    game_.typeInChat(text);
    return chatBoxAnswer();
}

Json ScriptRunner::complete(Arguments& arguments) {
    arguments.end();
    if (game_.topScreen == nullptr || game_.topScreen->name != "chat_screen") {
        throw ScriptError("the chat screen is not open");
    }
    velmor::game_completeChatText(game_.chatBox.get());
    game_.followChatBox();
    return chatBoxAnswer();
}

Json ScriptRunner::world(Arguments& arguments) {
    const bool enter = arguments.choice({"enter", "leave"}) == 0;
    arguments.end();
    if (enter) {
        game_.enterWorld();
    } else {
        requireWorld();
        game_.leaveWorld();
    }
    return Json::object();
}

Json ScriptRunner::server(Arguments& arguments) {
    const std::string address = arguments.word();
    const int port = arguments.atEnd() ? usualPort : arguments.integer(1, 65535);
    arguments.end();
    game_.connect(address, static_cast<std::uint16_t>(port));
    return Json::object();
}

Json ScriptRunner::dimension(Arguments& arguments) {
    const int id = arguments.integer(0, 2);
    arguments.end();
    requireWorld();
    game_.changeDimension(id);
    return Json::object();
}

Json ScriptRunner::screen(Arguments& arguments) {
    const std::string name = arguments.word();
    arguments.end();
    requireWorld();
    if (name == "close") {
        game_.closeScreen();
    } else if (canBeOpened(name)) {
        game_.openScreen(name);
    } else {
        throw ScriptError("unknown screen: " + name);
    }
    return Json::object();
}

Json ScriptRunner::packet(Arguments& arguments) {
    const int id = arguments.integer(0, 1000);
    const auto fields = arguments.fields();
    std::shared_ptr<velmor::Packet> made;
    velmor::game_createPacket(&made, id);
    if (made == nullptr || made->handler == nullptr) {
        throw ScriptError("nobody handles packet " + std::to_string(id));
    }
    try {
        setFields(*made, fields);
    } catch (const std::invalid_argument& error) {
        throw ScriptError(error.what());
    }
    game_.receive(made);
    return Json::object();
}

Json ScriptRunner::set(Arguments& arguments) {
    const std::string path = arguments.word();
    setValue(game_, path, arguments.json());
    return Json::object();
}

Json ScriptRunner::get(Arguments& arguments) {
    const std::string path = arguments.word();
    arguments.end();
    return {{"value", getValue(game_, path)}};
}

Json ScriptRunner::spawn(Arguments& arguments) {
    const std::string type = arguments.word();
    const Vec3 place = readPlace(arguments);
    requireWorld();
    const auto fields = arguments.fields();
    Mob made;
    std::optional<float> width;
    std::optional<float> height;
    std::uint32_t abilities = 0;
    for (const auto& [name, value] : fields.items()) {
        if (name == "nameTag") {
            made.nameTag = readText(value);
        } else if (name == "item") {
            made.item.name = readText(value);
        } else if (name == "yaw") {
            made.rotation.yaw = readNumber(value, -360, 360);
        } else if (name == "pitch") {
            made.rotation.pitch = readNumber(value, -90, 90);
        } else if (name == "hurtTime") {
            made.hurtTime = readInteger(value, 0, 1000);
        } else if (name == "width" || name == "height") {
            (name == "width" ? width : height) = readNumber(value, 0, 100);
        } else if (name == "effects") {
            made.effects = readEffects(value);
        } else if (name == "abilities" && type == "player") {
            for (const std::int32_t index : readIntegers(value, 0, 31)) {
                abilities |= 1U << index;
            }
        } else if (name == "onGround" && type == "item") {
            made.onGround = readBool(value);
            made.heldByScript = true;
        } else {
            throw ScriptError("unknown field: " + name);
        }
    }
    Mob& mob = *game_.spawn(type, place);
    mob.nameTag = made.nameTag;
    mob.item = made.item;
    mob.item.isBlock = isBlockItem(mob.item.name);
    mob.onGround = made.onGround;
    mob.heldByScript = made.heldByScript;
    mob.rotation = made.rotation;
    mob.hurtTime = made.hurtTime;
    mob.effects = made.effects;
    mob.size.width = width.value_or(mob.size.width);
    mob.size.height = height.value_or(mob.size.height);
    if (type == "player") {
        game_.entities->ensure<velmor::AbilitiesComponent>(mob.entity).bits = abilities;
        if (!mob.nameTag.empty()) {
            game_.listPlayer(mob);
        }
    }
    return {{"id", mob.runtimeId}};
}

Json ScriptRunner::give(Arguments& arguments) {
    const int slot = arguments.integer(0, Player::lastSlot);
    velmor::ItemStack item{arguments.word(), 1, 0, 0, false};
    const auto fields = arguments.fields();
    requireWorld();
    for (const auto& [name, value] : fields.items()) {
        if (name == "count") {
            item.count = readInteger(value, 0, 64);
        } else if (name == "damage") {
            item.damage = readInteger(value, 0, 100000);
        } else if (name == "maximumDamage") {
            item.maximumDamage = readInteger(value, 0, 100000);
        } else if (name == "enchanted") {
            item.enchanted = readBool(value);
        } else {
            throw ScriptError("unknown field: " + name);
        }
    }
    item.isBlock = isBlockItem(item.name);
    game_.client.player->slot(slot) = item;
    return Json::object();
}

Json ScriptRunner::aim(Arguments& arguments) {
    const std::size_t form = arguments.choice({"block", "actor", "none", "free"});
    velmor::HitResult hit;
    std::uint64_t actor = 0;
    if (form == 0) {
        constexpr int farthest = 30'000'000;
        hit.kind = velmor::HitKind::Block;
        hit.block.x = arguments.integer(-farthest, farthest);
        hit.block.y = arguments.integer(-farthest, farthest);
        hit.block.z = arguments.integer(-farthest, farthest);
        hit.face = arguments.integer(0, 5);
    } else if (form == 1) {
        hit.kind = velmor::HitKind::Actor;
        actor = static_cast<std::uint64_t>(arguments.integer(1, maxFrames));
    }
    arguments.end();
    requireWorld();
    if (form == 1) {
        const velmor::Actor* const target = game_.findActor(actor);
        if (target == nullptr) {
            throw ScriptError("no such actor: " + std::to_string(actor));
        }
        hit.entity = target->entity;
        hit.start = game_.client.player->state.position;
        hit.end = target->state.position;
    }
    game_.aim = hit;
    if (form == 3) {
        game_.aim.reset();
    }
    return Json::object();
}

Json ScriptRunner::attack(Arguments& arguments) {
    const int id = arguments.integer(1, maxFrames);
    arguments.end();
    requireWorld();
    if (!game_.attack(static_cast<std::uint64_t>(id))) {
        throw ScriptError("no such actor: " + std::to_string(id));
    }
    return Json::object();
}

Json ScriptRunner::sound(Arguments& arguments) {
    const std::size_t form = arguments.choice({"event", "at", "level", "ui"});
    const bool hasName = form == 1 || form == 3;
    const std::string name = hasName ? arguments.word() : "";
    const int id = hasName ? 0 : arguments.integer(-1, 100000);
    const Vec3 place = form == 3 ? Vec3{} : readPlace(arguments);
    const bool isGlobal = !hasName && !arguments.atEnd() && arguments.choice({"global"}) == 0;
    arguments.end();
    requireWorld();
    if (form == 0) {
        velmor::game_playSoundEvent(game_.level.get(), id, &place, 0, isGlobal);
    } else if (form == 1) {
        velmor::game_playSoundAt(game_.level.get(), &name, &place, 1, 1);
    } else if (form == 2) {
        velmor::game_playLevelSound(game_.dimension.get(), id, &place, isGlobal);
    } else {
        velmor::game_playUiSound(&game_.client, &name, 1, 1);
    }
    return Json::object();
}

Json ScriptRunner::query(Arguments& arguments) {
    const std::size_t subject = arguments.choice(
        {"frame", "view", "input", "code", "chat", "sent", "controls", "textures", "clipboard", "audio"});
    arguments.end();
    switch (subject) {
    case 0:
        return describeFrame(game_.renderer.list);
    case 1:
        return describeView(game_);
    case 2:
        return takeInput(game_);
    case 3:
        return describeCode(code_);
    case 4:
        return describeChat(game_);
    case 5:
        return takeSent(game_);
    case 6:
        return describeControls(game_);
    case 7:
        return describeTextures(game_.renderer.textures);
    case 8:
        return {{"text", services::clipboardText()}};
    default:
        return {{"playing", nullptr}, {"volume", 0}, {"paused", false}};
    }
}

Json ScriptRunner::shot(Arguments& arguments) {
    writePicture(arguments.text());
    return Json::object();
}

Json ScriptRunner::quit(Arguments& arguments) {
    arguments.end();
    isOver_ = true;
    return Json::object();
}

} // namespace sandbox
