#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Tells the number that the world was made from.
class SeedCommand final : public Command {
public:
    static constexpr std::string_view className = "SeedCommand";

    SeedCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
