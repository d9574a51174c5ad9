#pragma once

#include "core/hooks/CodeStretch.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// The fire before a burning player's eyes, further down or not at all.
class LowFire final : public Module {
public:
    static constexpr std::string_view className = "LowFire";

    LowFire();

    [[nodiscard]] std::string_view getName() const override { return "LowFire"; }
    void onDisable() override { hidden_.set(false); }
    void onTick(GameMode* /*gameMode*/) override { hidden_.set(noFire); }

    bool noFire{};
    /// How far the overlay is moved down, in heights of itself.
    float height{0.8F};

private:
    CodeWish hidden_;
};

} // namespace velmor
