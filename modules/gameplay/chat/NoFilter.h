#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// The chat without the game's masking of words.
class NoFilter final : public Module {
public:
    static constexpr std::string_view className = "NoFilter";

    NoFilter() : Module(0, 3, "Disables the built in swearing censorship.") {}

    [[nodiscard]] std::string_view getName() const override { return "NoFilter"; }
    void onEnable() override;
    void onDisable() override;
};

} // namespace velmor
