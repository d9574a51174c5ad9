#pragma once

#include "modules/gameplay/input/HeldKeyModule.h"

#include <cstdint>
#include <string_view>

namespace velmor {

/// The player bobs up and down.
class Twerk final : public HeldKeyModule {
public:
    static constexpr std::string_view className = "Twerk";

    Twerk();

    [[nodiscard]] std::string_view getName() const override { return "Twerk"; }
    void onTick(GameMode* gameMode) override;

    /// In ticks.
    std::int32_t delay{10};

private:
    std::int32_t tickCount_{};
};

} // namespace velmor
