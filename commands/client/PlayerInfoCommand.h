#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Tells what the game knows of each player of the world.
class PlayerInfoCommand final : public Command {
public:
    static constexpr std::string_view className = "PlayerInfoCommand";

    PlayerInfoCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
