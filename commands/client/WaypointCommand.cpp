#include "commands/client/WaypointCommand.h"

#include "commands/client/RequireModule.h"
#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/host/Actor.h"
#include "core/host/World.h"
#include "modules/gameplay/world/Waypoints.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace velmor {
namespace {

constexpr std::size_t shortestName = 2;
constexpr std::size_t longestName = 29;
/// Of an `add` at the player's own place, and of one with coordinates.
constexpr std::size_t wordsOfPlainAdd = 3;
constexpr std::size_t wordsOfFullAdd = 6;

/// Takes out the game's formatting codes: a section sign and the letter or digit behind it.
std::string withoutFormatting(std::string_view text) {
    constexpr std::string_view sign = "§";
    std::string plain;
    for (std::size_t place = text.find(sign); place != std::string_view::npos; place = text.find(sign)) {
        plain += text.substr(0, place);
        text.remove_prefix(place + sign.size());
        // Not half of a longer character.
        if (!text.empty() && static_cast<unsigned char>(text.front()) < 0x80) {
            text.remove_prefix(1);
        }
    }
    plain += text;
    return plain;
}

/// In UTF-8.
std::size_t countCharacters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

/// Throws for a word that is no number, or none that a place can have.
float readCoordinate(const std::string& word) {
    float number = 0;
    const char* const end = word.data() + word.size();
    const auto [readTo, failure] = std::from_chars(word.data(), end, number);
    if (failure != std::errc() || readTo != end || !std::isfinite(number)) {
        throw std::invalid_argument(scrambled<"not a coordinate">());
    }
    return number;
}

/// The middle of the block that the player's eyes are in, at its lower face.
Vec3 placeOf(const LocalPlayer& player) {
    const Vec3& eyes = player.state.position;
    return {std::floor(eyes.x) + 0.5F, std::floor(eyes.y), std::floor(eyes.z) + 0.5F};
}

} // namespace

WaypointCommand::WaypointCommand() : Command("waypoint", "Manage Waypoints", "<add|remove|removeall> <name>", {"wp"}) {}

bool WaypointCommand::execute(const Arguments& args) {
    const LocalPlayer* const player = readLocalPlayer();
    const std::shared_ptr<Waypoints> module = requireModule<Waypoints>();
    if (player == nullptr) {
        return false;
    }
    if (args.at(1) == "removeall") {
        print("{}Removed {} waypoints!", chatColor::success, module->store->removeAll());
        return true;
    }
    return args.size() >= 3 && execute(*module, *player, args);
}

bool WaypointCommand::execute(Waypoints& module, const LocalPlayer& player, const Arguments& args) {
    const std::string waypointName = withoutFormatting(args[2]);
    const std::size_t length = countCharacters(waypointName);
    if (length < shortestName) {
        print("{}Invalid name! Must be more than 1 character!", chatColor::error);
    } else if (length > longestName) {
        print("{}Invalid name! Must be less than 30 characters!", chatColor::error);
    } else if (args[1] == "remove") {
        remove(module, waypointName);
    } else if (args[1] == "add" && (args.size() == wordsOfPlainAdd || args.size() == wordsOfFullAdd)) {
        const Vec3 place = args.size() == wordsOfPlainAdd
                               ? placeOf(player)
                               : Vec3{readCoordinate(args[3]), readCoordinate(args[4]), readCoordinate(args[5])};
        add(module, waypointName, {place, player.dimension == nullptr ? 0 : player.dimension->id});
    } else {
        return false;
    }
    return true;
}

void WaypointCommand::add(Waypoints& module, const std::string& waypointName, const Waypoint& waypoint) {
    if (!module.store->add(waypointName, waypoint)) {
        print("{}Waypoint \"{}\" already exists", chatColor::error, waypointName);
        return;
    }
    print("{}Successfully added waypoint \"{}\"", chatColor::success, waypointName);
    if (!module.isEnabled()) {
        print("{}Enable the waypoints module to see it ingame!", chatColor::hint);
    }
}

void WaypointCommand::remove(Waypoints& module, const std::string& waypointName) {
    if (module.store->remove(waypointName)) {
        print("{}Removed waypoint \"{}\"", chatColor::success, waypointName);
    } else {
        print("{}Unknown waypoint \"{}\"", chatColor::error, waypointName);
    }
}

} // namespace velmor
