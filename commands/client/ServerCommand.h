#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Tells where the game is connected to.
class ServerCommand final : public Command {
public:
    static constexpr std::string_view className = "ServerCommand";

    ServerCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
