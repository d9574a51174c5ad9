#pragma once

#include "commands/client/SetFileCommand.h"

#include <string_view>

namespace velmor {

/// Chooses the picture of CustomCrosshair.
class SetCrosshairCommand final : public SetFileCommand {
public:
    static constexpr std::string_view className = "SetCrosshairCommand";

    SetCrosshairCommand();
};

} // namespace velmor
