#pragma once

#include "core/host/EntityRegistry.h"
#include "core/host/Geometry.h"

#include <cstdint>

namespace velmor {

class Actor;
class BlockRegion;
class GameClient;
class LocalPlayer;
struct Attribute;
struct BlockRecord;
struct Rotation;

// All of these give what is good for the length of the call in which it was asked for.

/// Whether `entity` is alive with that version.
[[nodiscard]] bool isValid(const EntityRegistry& registry, EntityId entity);
/// Null if there is no such actor any more, or if what stands in its place is no object of the game's.
[[nodiscard]] Actor* getActor(const EntityRegistry& registry, EntityId entity);

/// Null if the actor has none.
[[nodiscard]] BlockRegion* getRegion(const Actor& actor);
/// The block that the player looks at; null if it is none, or one that isn't loaded.
[[nodiscard]] const BlockRecord* getAimedBlock(const LocalPlayer& player);
/// The actor that he looks at; null if it is none, or one that has gone since.
[[nodiscard]] Actor* getAimedActor(const LocalPlayer& player);

/// Null if the actor has no such attribute.
[[nodiscard]] const Attribute* getAttribute(const Actor& actor, std::int32_t id);
/// `type` as in core/host/Components.h. False for an actor without a game type.
[[nodiscard]] bool isGameType(const Actor& actor, std::int32_t type);

/// `id` from 0 to 30; false for any other.
[[nodiscard]] bool hasEffect(const Actor& actor, std::int32_t id);
[[nodiscard]] bool isPlayer(const Actor& actor);
/// Shot or thrown.
[[nodiscard]] bool isProjectile(const Actor& actor);
/// `index` from 0 to 31; false for any other, and for who has no abilities at all.
[[nodiscard]] bool hasAbility(const Actor& actor, std::int32_t index);
/// Whether no block is between the eyes of the two; false where nothing is loaded around `actor`.
[[nodiscard]] bool canSee(const Actor& actor, const Actor& other);

/// Where somebody looks: of length 1.
[[nodiscard]] Vec3 lookDirection(const Rotation& look);

/// Blocks a second by the game's own timer, from the last two places; without a timer a second has 20 ticks.
[[nodiscard]] float getHorizontalSpeed(const Actor& actor, const GameClient& gameClient);

} // namespace velmor
