#pragma once

#include "core/host/Geometry.h"

#include <cstdint>
#include <string>

namespace velmor {

class Actor;
class ScreenContext;

struct ItemStack {
    /// Such as "diamond_sword"; empty for an empty slot.
    std::string name;
    std::int32_t count{};
    std::int32_t damage{};
    std::int32_t maximumDamage{};
    bool enchanted{};
};

struct BlockRecord {
    std::uint16_t id{};
};

/// What the game renders an actor or what it holds with.
struct ActorRenderContext {
    ScreenContext* screenContext{};
};

/// A dropped item on its way to the screen.
struct ItemRenderRecord {
    Actor* actor{};
    const ItemStack* item{};
    /// Degrees that the game has turned the item by.
    float spinDegrees{};
};

/// How a name tag is drawn.
struct NametagParameters {
    std::string text;
    Vec3 position;
    Color textColor;
    Color backgroundColor;
    /// Blocks above the actor.
    float height{};
};

} // namespace velmor
