#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

class Module;

/// Gives a module the key that switches it.
class BindCommand final : public Command {
public:
    static constexpr std::string_view className = "BindCommand";

    BindCommand();

    bool execute(const Arguments& args) override;
    [[nodiscard]] std::vector<std::string> getCompletions(const Arguments& args) const override;

private:
    static void bind(Module& module, const std::string& word);
};

} // namespace velmor
