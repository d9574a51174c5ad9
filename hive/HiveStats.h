#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What TheHive's web service knows of a player, as lines for the chat.
namespace velmor {

/// Whose statistics are wanted.
struct StatsRequest {
    std::string game;   ///< code of a game, or "main" for what is no game's
    std::string period; ///< "all" or "monthly"
    std::string player; ///< as it was typed; any bytes
    /// The player of this client is on TheHive, whose fonts have signs of their own.
    bool onTheHive{};
};

/// The number of a code that the service knows; nullopt for any other. Codes are in lower case.
[[nodiscard]] std::optional<int> statsGame(std::string_view code);

// The service's answer, a JSON document; empty on any failure. Blocks its thread, see core/platform/Web.h. A number
// that is no game's asks for a game without a code.

[[nodiscard]] std::string fetchStatsAllTime(int game, const std::string& player);
[[nodiscard]] std::string fetchStatsMonthly(int game, const std::string& player);

/// Asks the service; blocks its thread. Whatever goes wrong, the lines up to there are followed by statsFailure().
[[nodiscard]] std::vector<std::string> fetchStatsLines(const StatsRequest& request);

/// The line for statistics that can't be had.
[[nodiscard]] std::string statsFailure(const std::string& player);

} // namespace velmor
