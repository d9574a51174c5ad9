#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Chooses the character that commands begin with. It is stored by the next save.
class SetPrefixCommand final : public Command {
public:
    static constexpr std::string_view className = "SetPrefixCommand";

    SetPrefixCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
