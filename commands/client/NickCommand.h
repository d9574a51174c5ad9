#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Chooses the name that the user sees in place of his own.
class NickCommand final : public Command {
public:
    static constexpr std::string_view className = "NickCommand";

    NickCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
