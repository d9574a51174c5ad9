#pragma once

#include "core/host/Geometry.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmor {

class Actor;
class FontRepository;
class GameClient;
class ScreenContext;

struct ItemStack {
    /// Such as "diamond_sword"; empty for an empty slot.
    std::string name;
    std::int32_t count{};
    std::int32_t damage{};
    std::int32_t maximumDamage{};
    bool enchanted{};
    /// It can be placed in the world as a block.
    bool isBlock{};
};

/// A kind of block, such as "minecraft:oak_log" and "oak_log".
struct BlockRecord {
    std::uint16_t id{};
    std::string fullName{};
    std::string name{};
};

/// What the game renders an actor or what it holds with.
struct ActorRenderContext {
    ScreenContext* screenContext{};
    GameClient* gameClient{};
    FontRepository* fonts{};
};

/// A dropped item on its way to the screen.
struct ItemRenderRecord {
    Actor* actor{};
    const ItemStack* item{};
    /// Degrees that the game has turned the item by.
    float spinDegrees{};
    /// Of the middle of an item that lies on the ground, in blocks from the camera.
    Vec3 position;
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

/// What the player carries. The first nine slots are those of the hotbar.
struct PlayerInventory {
    std::array<ItemStack, 36> slots;
    std::int32_t selectedSlot{};
};

/// What a player wears.
struct ArmorContainer {
    /// Helmet, chestplate, leggings and boots.
    std::array<ItemStack, 4> slots;
};

/// What the game tells of one of its status effects.
struct MobEffect {
    /// In lower case, with underscores: "fire_resistance".
    std::string name;
};

/// Draws items into the interface.
class ItemRenderer {
public:
    /// At (x, y) in UI units, 16 units wide and high at scale 1. With `showEnchant` only the glint is drawn. The pixels
    /// of an icon are there or not: `alpha` counts for what is blended, such as the glint.
    virtual void renderGuiItem(ActorRenderContext& context, const ItemStack& item, float x, float y, bool showEnchant,
                               float scale, float alpha) = 0;

protected:
    ~ItemRenderer() = default;
};

} // namespace velmor
