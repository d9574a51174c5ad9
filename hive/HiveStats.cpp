#include "hive/HiveStats.h"

#include "core/Chat.h"
#include "core/SystemHelpers.h"
#include "core/base/ColorCodes.h"
#include "core/base/Scrambled.h"
#include "core/platform/LocalTime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>

namespace velmor {
namespace {

using nlohmann::json;

/// Documents are of a few KiB. The values of a long hostile one would take up dozens of times its length.
constexpr std::size_t longestDocumentBytes = 1024U * 1024;

constexpr std::string_view gameCodes[]{
    "wars",   "dr",    "hide",  "sg",  "murder", "sky",    "ctf",  "drop",
    "ground", "build", "party", "all", "main",   "bridge", "grav", "bed",
};
static_assert(std::size(gameCodes) == 16);

enum class Kind : std::uint8_t {
    Number,
    Date, ///< seconds since 1970
    Rank, ///< a text with colour codes
    Avatar,
    Prestige,
};

struct Statistic {
    const char* key;
    Kind kind{Kind::Number};
};

constexpr Statistic ofGames[]{
    {"xp"},
    {"played"},
    {"victories"},
    {"deaths"},
    {"first_played", Kind::Date},
    {"kills"},
    {"hider_kills"},
    {"seeker_kills"},
    {"checkpoints"},
    {"activated"},
    {"final_kills"},
    {"treasure_destroyed"},
    {"prestige", Kind::Prestige},
    {"coins"},
    {"murders"},
    {"murderer_eliminations"},
    {"crates"},
    {"deathmatches"},
    {"cows"},
    {"teleporters_used"},
    {"launchpads_used"},
    {"flares_used"},
    {"mystery_chests_destroyed"},
    {"ores_mined"},
    {"spells_used"},
    {"assists"},
    {"flags_captured"},
    {"flags_returned"},
    {"blocks_destroyed"},
    {"powerups_collected"},
    {"vaults_used"},
    {"blocks_placed"},
    {"projectiles_fired"},
    {"rating_love_received"},
    {"rating_great_received"},
    {"rating_good_received"},
    {"rating_okay_received"},
    {"rating_meh_received"},
    {"rounds_survived"},
    {"maps_completed"},
    {"maps_completed_without_dying"},
    {"beds_destroyed"},
};
static_assert(std::size(ofGames) == 42);

constexpr const char* mainGame = "main";
constexpr Statistic ofMain[]{
    {"first_played", Kind::Date},
    {"rank", Kind::Rank},
    {"daily_login_streak"},
    {"longest_daily_login_streak"},
    {"friend_count"},
    {"equipped_avatar", Kind::Avatar},
    {"quest_count"},
};
static_assert(std::size(ofMain) == 7);

constexpr const char* prestigeSigns[]{"\uE1C5", "\uE1C6", "\uE1C7", "\uE1C8", "\uE1C9"};

/// What a document doesn't tell.
constexpr std::int32_t unknownNumber = -1;

/// Null if there is none, or nothing in it.
const json* memberOf(const json& object, const char* key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

/// The low 32 bits of a whole number. Throws for what is none.
std::int32_t numberOf(const json& stats, const char* key) {
    const json* const value = memberOf(stats, key);
    if (value == nullptr) {
        return unknownNumber;
    }
    if (value->is_number_integer()) {
        return static_cast<std::int32_t>(value->get<std::int64_t>());
    }
    const auto number = value->get<double>();
    // The conversion of anything else isn't defined.
    if (!(number > -2147483649.0 && number < 2147483648.0)) {
        throw std::out_of_range(key);
    }
    return static_cast<std::int32_t>(number);
}

/// Throws for what is no text.
std::string textOf(const json& stats, const char* key) {
    const json* const value = memberOf(stats, key);
    return value == nullptr ? std::string() : value->get<std::string>();
}

void capitalize(std::string& text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
}

/// A key as a player reads it.
std::string readable(std::string key) {
    std::replace(key.begin(), key.end(), '_', ' ');
    capitalize(key);
    return key;
}

std::string localDate(std::int32_t seconds) {
    const LocalTime time = localTime(std::int64_t{seconds} * 1000);
    return fmt::format(fmt::runtime(scrambled<"{:04}-{:02}-{:02} {:02}:{:02}">()), time.year, time.month, time.day,
                       time.hour, time.minute);
}

std::string numberText(const Statistic& statistic, std::int32_t number, bool onTheHive) {
    if (number == unknownNumber) {
        return {};
    }
    if (statistic.kind == Kind::Date) {
        return localDate(number);
    }
    const bool hasSign = number >= 1 && number <= std::int32_t{std::size(prestigeSigns)};
    return statistic.kind == Kind::Prestige && hasSign && onTheHive ? prestigeSigns[number - 1]
                                                                    : std::to_string(number);
}

/// Empty if the document doesn't tell.
std::string valueText(const Statistic& statistic, const json& stats, bool onTheHive) {
    if (statistic.kind == Kind::Rank) {
        return stripColorCodes(textOf(stats, statistic.key));
    }
    if (statistic.kind == Kind::Avatar) {
        const json* const avatar = memberOf(stats, statistic.key);
        return avatar == nullptr ? std::string() : readable(textOf(*avatar, "name"));
    }
    return numberText(statistic, numberOf(stats, statistic.key), onTheHive);
}

/// The lines of what was asked for, in the order in which they are told.
class Listing {
public:
    explicit Listing(const StatsRequest& request) : request_(request) {}

    /// Throws at what it can't read; the lines up to there stay.
    void list(const json& document) {
        if (request_.game != mainGame) {
            list(document, ofGames,
                 fmt::format(fmt::runtime(scrambled<"{}{} statistics of {} ({})">()), chatColor::label,
                             readable(request_.game), request_.player, request_.period));
        } else if (document.is_object() && document.contains(mainGame)) {
            list(document.at(mainGame), ofMain,
                 fmt::format(fmt::runtime(scrambled<"{}General statistics ({}) of {}">()), chatColor::label,
                             request_.period, request_.player));
        }
    }

    std::vector<std::string> lines;

private:
    void list(const json& stats, std::span<const Statistic> statistics, std::string title) {
        lines.push_back(scrambled<"§7----------------------------------------">());
        lines.push_back(std::move(title));
        for (const Statistic& statistic : statistics) {
            const std::string value = valueText(statistic, stats, request_.onTheHive);
            if (!value.empty()) {
                lines.push_back(fmt::format("{}{}: {}", chatColor::label, readable(statistic.key), value));
            }
        }
        lines.push_back(scrambled<"§7----------------------------------------">());
    }

    const StatsRequest& request_;
};

/// Every byte that could mean something in an address as %XX.
std::string escapeName(const std::string& name) {
    // As part of a path these two would be taken for folders.
    const bool isFolder = name == "." || name == "..";
    std::string escaped;
    for (const char letter : name) {
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                             (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '~' ||
                             (byte == '.' && !isFolder);
        escaped += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

/// `path` is a format of two: game and name.
std::string fetch(const std::string& path, int game, const std::string& player) {
    const bool known = game >= 0 && static_cast<std::size_t>(game) < std::size(gameCodes);
    const std::string_view code = known ? gameCodes[game] : std::string_view();
    return httpGet(scrambled<VELMOR_STATS_SERVER>() + fmt::format(fmt::runtime(path), code, escapeName(player)),
                   {.bytes = longestDocumentBytes});
}

} // namespace

std::optional<int> statsGame(std::string_view code) {
    const auto* const found = std::find(std::begin(gameCodes), std::end(gameCodes), code);
    return found == std::end(gameCodes) ? std::nullopt : std::optional(static_cast<int>(found - gameCodes));
}

std::string fetchStatsAllTime(int game, const std::string& player) {
    return fetch(scrambled<"/statistics/all/{}/{}">(), game, player);
}

std::string fetchStatsMonthly(int game, const std::string& player) {
    return fetch(scrambled<"/statistics/monthly/{}/{}">(), game, player);
}

std::vector<std::string> fetchStatsLines(const StatsRequest& request) {
    Listing listing(request);
    try {
        const int game = statsGame(request.game).value_or(-1);
        const bool monthly = request.period == "monthly";
        listing.list(
            json::parse(monthly ? fetchStatsMonthly(game, request.player) : fetchStatsAllTime(game, request.player)));
    } catch (const std::exception&) {
        listing.lines.push_back(statsFailure(request.player));
    }
    return std::move(listing.lines);
}

std::string statsFailure(const std::string& player) {
    return fmt::format(fmt::runtime(scrambled<"{}Could not get the statistics of \"{}\"">()), chatColor::error, player);
}

} // namespace velmor
