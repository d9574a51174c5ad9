#pragma once

#include "commands/Command.h"

#include <string_view>

namespace velmor {

/// Says where the player is.
class CoordsCommand final : public Command {
public:
    static constexpr std::string_view className = "CoordsCommand";

    CoordsCommand();

    bool execute(const Arguments& args) override;
};

} // namespace velmor
