#pragma once

#include "core/host/Actor.h"
#include "core/host/Items.h"
#include "sandbox/game/EffectSlots.h"

#include <string>

namespace sandbox {

/// What strikes, and is gone soon after.
inline constexpr const char* lightningType = "lightning_bolt";

/// Any actor but the user's own: a mob, another player, a dropped item ("item"), primed TNT ("tnt"), something shot.
class Mob final : public velmor::Actor {
public:
    /// What a dropped item is.
    velmor::ItemStack item;
    float spinDegrees{};
    EffectSlots effects{};
    /// A script says whether it is on the ground, and it doesn't fall.
    bool heldByScript{};
    /// Ticks until it is gone again; below 0 it stays.
    std::int32_t ticksLeft{-1};
};

} // namespace sandbox
