#pragma once

#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// Tells in the chat where the player died.
class DeathLogger final : public Module {
public:
    static constexpr std::string_view className = "DeathLogger";

    DeathLogger() : Module(0, 2, "Logs where you died in chat") {}

    [[nodiscard]] std::string_view getName() const override { return "DeathLogger"; }
    void onTick(GameMode* gameMode) override;
};

} // namespace velmor
