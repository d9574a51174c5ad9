#pragma once

#include "core/host/Actor.h"
#include "core/host/Items.h"

#include <string>

namespace sandbox {

/// Any actor but the user's own: a mob, another player, a dropped item ("item"), primed TNT ("tnt"), something shot.
class Mob final : public velmor::Actor {
public:
    /// What a dropped item is.
    velmor::ItemStack item;
    float spinDegrees{};
};

} // namespace sandbox
