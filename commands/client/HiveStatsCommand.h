#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Shows what TheHive's web service knows of a player. The answer comes later, see hive/StatsRequests.h.
class HiveStatsCommand final : public Command {
public:
    static constexpr std::string_view className = "HiveStatsCommand";

    HiveStatsCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
