#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Empties the chat window.
class ClearChatCommand final : public Command {
public:
    static constexpr std::string_view className = "ClearChatCommand";

    ClearChatCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
