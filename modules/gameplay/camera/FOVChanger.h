#pragma once

#include "core/hooks/CodeStretch.h"
#include "modules/Module.h"

#include <string_view>

namespace velmor {

/// A field of view beyond the bounds that the game keeps it in.
class FOVChanger final : public Module {
public:
    static constexpr std::string_view className = "FOVChanger";

    FOVChanger();

    [[nodiscard]] std::string_view getName() const override { return "FOVChanger"; }
    void onEnable() override;
    void onDisable() override;
    void onTick(GameMode* gameMode) override;

    float fov{60};

private:
    /// What the player had set in the game.
    float savedFov_{60};
    CodeWish unbounded_;
};

} // namespace velmor
