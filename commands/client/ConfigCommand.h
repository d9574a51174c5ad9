#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Switches between the user's configs and keeps house among them.
class ConfigCommand final : public Command {
public:
    static constexpr std::string_view className = "ConfigCommand";

    ConfigCommand();

    bool execute(const Arguments& args) override;
    [[nodiscard]] std::vector<std::string> getCompletions(const Arguments& args) const override;

private:
    static bool executeNamed(const std::string& action, const std::string& configName);
    static void migrate();
    static void list();
    static void rename(const std::string& newName);
};

} // namespace velmor
