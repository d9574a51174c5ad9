#pragma once

#include "core/hooks/ZeroedRead.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Walking does not move the camera up and down.
class LowBob final : public Module {
public:
    static constexpr std::string_view className = "LowBob";

    LowBob();

    [[nodiscard]] std::string_view getName() const override { return "LowBob"; }
    void onEnable() override;
    void onDisable() override { still_.set(false); }

private:
    ZeroedRead still_;
};

} // namespace velmor
