#pragma once

#include "commands/client/SetFileCommand.h"

#include <string_view>

namespace velmor {

/// Chooses the sound of CustomHitSound.
class SetHitCommand final : public SetFileCommand {
public:
    static constexpr std::string_view className = "SetHitCommand";

    SetHitCommand();
};

} // namespace velmor
