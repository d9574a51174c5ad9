#pragma once

#include "core/host/EntityRegistry.h"

#include <cstdint>

namespace velmor {

class Actor;
class BlockRegion;
struct Attribute;

// All of these give what is good for the length of the call in which it was asked for.

/// Whether `entity` is alive with that version.
[[nodiscard]] bool isValid(const EntityRegistry& registry, EntityId entity);
/// Null if there is no such actor any more.
[[nodiscard]] Actor* getActor(const EntityRegistry& registry, EntityId entity);

/// Null if the actor has none.
[[nodiscard]] BlockRegion* getRegion(const Actor& actor);
/// Null if the actor has no such attribute.
[[nodiscard]] const Attribute* getAttribute(const Actor& actor, std::int32_t id);
/// `type` as in core/host/Components.h. False for an actor without a game type.
[[nodiscard]] bool isGameType(const Actor& actor, std::int32_t type);

} // namespace velmor
