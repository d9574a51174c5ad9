#pragma once

#include "commands/client/SetFileCommand.h"

#include <string_view>

namespace velmor {

/// Chooses the picture of BlockOverlay.
class SetOverlayCommand final : public SetFileCommand {
public:
    static constexpr std::string_view className = "SetOverlayCommand";

    SetOverlayCommand();
};

} // namespace velmor
