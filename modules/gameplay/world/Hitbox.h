#pragma once

#include "core/host/Geometry.h"
#include "modules/Module.h"
#include "ui/Rainbow.h"

#include <string_view>

namespace velmor {

class Actor;
class LocalPlayer;
class WorldBatch;

/// Outlines of the room that players and others take up, of those whom the player can see.
class Hitbox final : public Module {
public:
    static constexpr std::string_view className = "Hitbox";

    Hitbox();

    [[nodiscard]] std::string_view getName() const override { return "Hitbox"; }
    void onRenderWorld() override;

    /// All but players and what is shot or thrown.
    bool mobs{true};
    bool projectiles{};
    bool viewDirection{true};
    /// In blocks.
    float viewLength{2};
    bool eyes{true};
    bool rainbow{true};
    Color color{1, 1, 1, 1};
    float opacity{1};

private:
    [[nodiscard]] bool isShown(const Actor& actor, const LocalPlayer& player) const;
    void add(WorldBatch& batch, const Actor& actor, const Color& boxColor) const;

    RainbowWalk rainbowWalk_;
};

} // namespace velmor
