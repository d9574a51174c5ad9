#pragma once

#include "core/base/Hashing.h"

#include <cstddef>
#include <cstdint>

namespace velmor {

class Actor;
class BlockRegion;
struct ItemStack;

/// Components that the client reads. `typeHash` is the game's own name for the type, `pageSize` the number of elements
/// in a page of its packed storage.
struct ActorOwnerComponent {
    static constexpr std::uint32_t typeHash = 0x132A5818;
    static constexpr std::size_t pageSize = 128;
    Actor* actor{};
};

struct MoveInputComponent {
    static constexpr std::uint32_t typeHash = 0x468BCD2E;
    static constexpr std::size_t pageSize = 1024;
    bool sneak{};
    bool sprint{};
    bool jump{};
    // Whether the keys of these three count as held. The game writes them when a key goes down or up, and moves by
    // them.
    bool sneakHeld{};
    bool sprintHeld{};
    bool jumpHeld{};
    bool forward{};
    bool backward{};
    bool left{};
    bool right{};
};

struct ActorTypeComponent {
    static constexpr std::uint32_t typeHash = 0x51F3AD14;
    static constexpr std::size_t pageSize = 128;
    /// Set in the type word of arrows and everything else that is shot or thrown.
    static constexpr std::uint32_t projectileBit = 1U << 22;
    /// The whole type word of a player.
    static constexpr std::uint32_t player = 319;
    std::uint32_t type{};
};

/// The number that a command's origin names a player by.
struct PlayerIdComponent {
    static constexpr std::uint32_t typeHash = 0xA51E481A;
    static constexpr std::size_t pageSize = 128;
    std::int64_t id{};
};

/// Of a primed TNT.
struct FuseComponent {
    static constexpr std::uint32_t typeHash = 0x99FE081D;
    static constexpr std::size_t pageSize = 128;
    std::int32_t ticks{};
};

/// The blocks around an actor.
struct RegionComponent {
    static constexpr std::uint32_t typeHash = 0xFDC14732;
    static constexpr std::size_t pageSize = 128;
    BlockRegion* region{};
};

namespace gameType {
inline constexpr std::int32_t survival = 0;
inline constexpr std::int32_t creative = 1;
inline constexpr std::int32_t adventure = 2;
/// Stands for the level's default.
inline constexpr std::int32_t levelDefault = 5;
inline constexpr std::int32_t spectator = 6;
} // namespace gameType

struct GameTypeComponent {
    static constexpr std::uint32_t typeHash = 0xAFCBABDE;
    static constexpr std::size_t pageSize = 128;
    std::int32_t type{};
};

namespace attributeId {
/// The bar, not the level.
inline constexpr std::int32_t experience = 6;
inline constexpr std::int32_t health = 7;
inline constexpr std::int32_t absorption = 14;
} // namespace attributeId

struct Attribute {
    float current{};
    float minimum{};
    float maximum{};
};

/// By attribute id, from 0 up to `count`.
struct AttributesComponent {
    static constexpr std::uint32_t typeHash = 0xB6B29444;
    static constexpr std::size_t pageSize = 128;
    Attribute* attributes{};
    std::int32_t count{};
};

struct Effect {
    /// 0 in a slot that is empty.
    std::int32_t id{};
    std::int32_t remainingTicks{};
    std::int32_t amplifier{};
};

/// By effect id, from 0 up to `count`.
struct EffectsComponent {
    static constexpr std::uint32_t typeHash = 0xF7D6B42F;
    static constexpr std::size_t pageSize = 128;
    static constexpr std::int32_t lastId = 30;
    const Effect* effects{};
    std::int32_t count{};
};

/// What a player is allowed, a bit for each ability from the lowest one on.
struct AbilitiesComponent {
    static constexpr std::uint32_t typeHash = fnv1a32("class AbilitiesComponent");
    static constexpr std::size_t pageSize = 128;
    std::uint32_t bits{};
};

/// What an actor wears and holds beside its main hand.
struct EquipmentComponent {
    static constexpr std::uint32_t typeHash = fnv1a32("class EquipmentComponent");
    static constexpr std::size_t pageSize = 128;
    /// Null for an empty hand.
    const ItemStack* offHand{};
};

} // namespace velmor
