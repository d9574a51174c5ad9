#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Says something in the chat, even if it begins like a command.
class SayCommand final : public Command {
public:
    static constexpr std::string_view className = "SayCommand";

    SayCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
