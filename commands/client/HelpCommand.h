#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Lists the commands.
class HelpCommand final : public Command {
public:
    static constexpr std::string_view className = "HelpCommand";

    HelpCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
