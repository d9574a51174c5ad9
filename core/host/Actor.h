#pragma once

#include "core/host/EntityRegistry.h"
#include "core/host/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

class Dimension;
class GameMode;
class Level;
struct ArmorContainer;
struct Effect;
struct PlayerInventory;

/// Where an actor is and was a tick ago. Positions are those of the eyes.
struct ActorState {
    Vec3 position;
    Vec3 previousPosition;
    Vec3 velocity;
    /// Where the present frame draws them: somewhere on the way between those two.
    Vec3 renderPosition;
};

/// The room that an actor takes up, around the middle of its feet, in blocks.
struct ActorSize {
    float width{};
    float height{};
    /// From the feet to the eyes.
    float eyeHeight{};
};

/// Degrees. Yaw 0 looks along positive z and grows to the right; pitch grows downwards.
struct Rotation {
    float pitch{};
    float yaw{};
};

/// A kind of actor, such as "minecraft:iron_golem" and "iron_golem". The game's own, for as long as it runs.
struct ActorTypeRecord {
    std::string fullName;
    std::string name;
};

/// Any entity of the world. Lives as long as its world is open at most: never kept across frames.
class Actor {
public:
    EntityRegistry* registry{};
    EntityId entity{nullEntity};
    /// The number that packets name the actor by.
    std::uint64_t runtimeId{};
    ActorState state;
    ActorSize size;
    Rotation rotation;
    Dimension* dimension{};
    Level* level{};
    std::int32_t hurtTime{};
    bool onGround{};
    /// Of a player: his name. Empty for an actor without one.
    std::string nameTag;
    const ActorTypeRecord* typeRecord{};

    virtual ~Actor() = default;
};

/// The user's own actor. The game reaches it through a table of virtual functions of which the client hooks three.
class LocalPlayer : public Actor {
public:
    /// From the feet to the eyes, in blocks.
    static constexpr float eyeHeight = 1.62F;

    GameMode* gameMode{};
    PlayerInventory* inventory{};
    const ArmorContainer* armorContainer{};
    /// The status effects on him in the order in which they came; an id of 0 marks an unused one.
    const std::vector<Effect>* activeEffects{};
    /// Ticks since he died: 1 in the first one, 0 while he lives.
    std::int32_t deathTicks{};

    /// Raised by the game for an event of the player, such as a change of what he holds.
    virtual void onPlayerEvent() = 0;
    /// Gives true if the attack landed. `flags` is the game's own business.
    virtual bool attack(Actor* target, const std::int32_t* flags) = 0;
    /// Once a game tick.
    virtual void update(void* context) = 0;
};

/// The local player's action object.
class GameMode {
public:
    LocalPlayer* player{};

protected:
    ~GameMode() = default;
};

} // namespace velmor
