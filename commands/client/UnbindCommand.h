#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Takes the key from a module, or from all of them.
class UnbindCommand final : public Command {
public:
    static constexpr std::string_view className = "UnbindCommand";

    UnbindCommand();

    bool execute(const Arguments& args) override;

private:
    static void unbindAll(bool confirmed);
};

} // namespace velmor
