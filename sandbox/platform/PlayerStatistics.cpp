#include "sandbox/platform/PlayerStatistics.h"

#include "core/base/Hashing.h"
#include "core/base/LowerCase.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace sandbox {
namespace {

using Json = nlohmann::ordered_json;

struct Player {
    const char* name;
    const char* rank;
    const char* avatar;
    std::int64_t firstPlayed; ///< seconds since 1970
};

constexpr Player players[]{
    {"Alex", "§bULTIMATE§r", "red_fox", 1577880000},
    {"Steve", "§aREGULAR§r", "blue_tie", 1609502400},
    {"Quiet Otter", "§6PLUS§r", "otter_in_a_hat", 1651406400},
    {"mira_77", "§aREGULAR§r", "", 1701432000},
};

/// What is counted in which games, with how often it happens in a hundred rounds.
struct Counter {
    const char* key;
    std::uint32_t percent;
    std::string_view games; ///< codes with a blank around each
};

constexpr std::string_view allGames = " wars dr hide sg murder sky ctf drop ground build party bridge grav bed ";

constexpr Counter counters[]{
    {"xp", 9400, allGames},
    {"played", 100, allGames},
    {"victories", 31, allGames},
    {"deaths", 88, " wars dr hide sg murder sky ctf drop ground bridge grav bed "},
    {"kills", 240, " wars dr sg sky ctf ground bridge bed "},
    {"hider_kills", 74, " hide "},
    {"seeker_kills", 52, " hide "},
    {"checkpoints", 610, " dr "},
    {"activated", 45, " dr "},
    {"final_kills", 96, " wars bed "},
    {"treasure_destroyed", 83, " wars "},
    {"coins", 730, " murder "},
    {"murders", 120, " murder "},
    {"murderer_eliminations", 17, " murder "},
    {"crates", 370, " sg "},
    {"deathmatches", 22, " sg "},
    {"cows", 8, " sg "},
    {"teleporters_used", 14, " sg "},
    {"launchpads_used", 60, " sg "},
    {"flares_used", 5, " sg "},
    {"mystery_chests_destroyed", 34, " sky "},
    {"ores_mined", 1250, " sky "},
    {"spells_used", 71, " sky "},
    {"assists", 57, " ctf "},
    {"flags_captured", 43, " ctf "},
    {"flags_returned", 29, " ctf "},
    {"blocks_destroyed", 5200, " drop ground "},
    {"powerups_collected", 210, " drop party "},
    {"vaults_used", 66, " drop "},
    {"blocks_placed", 1400, " ground "},
    {"projectiles_fired", 1900, " ground "},
    {"rating_love_received", 90, " build "},
    {"rating_great_received", 150, " build "},
    {"rating_good_received", 210, " build "},
    {"rating_okay_received", 120, " build "},
    {"rating_meh_received", 40, " build "},
    {"rounds_survived", 830, " party "},
    {"maps_completed", 270, " grav "},
    {"maps_completed_without_dying", 36, " grav "},
    {"beds_destroyed", 77, " bed "},
};

std::string decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned byte = 0;
        const char* const digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

const Player* findPlayer(const std::string& name) {
    for (const Player& player : players) {
        if (velmor::lowerCase(player.name) == velmor::lowerCase(name)) {
            return &player;
        }
    }
    return nullptr;
}

/// Always the same for the same text.
std::uint32_t upTo(std::uint32_t most, const std::string& text) {
    return 1 + velmor::fnv1a32(text) % most;
}

Json ofNoGame(const Player& player) {
    const std::string name = player.name;
    Json stats{{"first_played", player.firstPlayed}, {"rank", player.rank}};
    stats["daily_login_streak"] = upTo(40, name);
    stats["longest_daily_login_streak"] = 40 + upTo(300, name);
    stats["friend_count"] = upTo(90, name + "'s friends");
    stats["equipped_avatar"] = player.avatar[0] == '\0' ? Json() : Json{{"name", player.avatar}};
    stats["quest_count"] = upTo(500, name + "'s quests");
    return {{"main", stats}};
}

Json ofGame(const Player& player, const std::string& game, bool monthly) {
    const std::uint32_t rounds = upTo(monthly ? 60 : 1500, player.name + game);
    Json stats;
    for (const Counter& counter : counters) {
        if (counter.games.find(' ' + game + ' ') != std::string_view::npos) {
            stats[counter.key] = rounds * counter.percent / 100;
        }
    }
    if (!monthly) {
        stats["first_played"] = player.firstPlayed + upTo(10'000'000, game);
        stats["prestige"] = upTo(6, player.name + game) - 1;
    }
    return stats;
}

/// Takes what stands before the next slash.
std::string_view takeWord(std::string_view& path) {
    const std::string_view word = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), word.size() + 1));
    return word;
}

} // namespace

std::string playerStatistics(std::string_view path) {
    const bool isHere = takeWord(path).empty() && takeWord(path) == "statistics";
    const std::string_view period = takeWord(path);
    const std::string game(takeWord(path));
    const Player* const player = findPlayer(decode(path));
    if (!isHere || player == nullptr || (period != "all" && period != "monthly")) {
        return {};
    }
    if (game == "main") {
        return ofNoGame(*player).dump();
    }
    const bool isGame = !game.empty() && allGames.find(' ' + game + ' ') != std::string_view::npos;
    return isGame ? ofGame(*player, game, period == "monthly").dump() : std::string();
}

} // namespace sandbox
