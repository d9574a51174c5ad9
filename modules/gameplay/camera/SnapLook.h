#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// The player sees himself from the front while the key is down.
class SnapLook final : public Module {
public:
    static constexpr std::string_view className = "SnapLook";

    SnapLook();

    [[nodiscard]] std::string_view getName() const override { return "SnapLook"; }
    [[nodiscard]] bool isHold() const override { return true; }
};

} // namespace velmor
