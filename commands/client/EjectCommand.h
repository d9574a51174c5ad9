#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Takes the client out of the game.
class EjectCommand final : public Command {
public:
    static constexpr std::string_view className = "EjectCommand";

    EjectCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
