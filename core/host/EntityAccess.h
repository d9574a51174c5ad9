#pragma once

#include "core/host/Actor.h"

#include <cstddef>
#include <cstdint>

namespace velmor {

/// The element of `pool` that belongs to `entity`, in pages of `pageSize` elements of `elementSize` bytes; null if it
/// has none or if `entity` is a stale id.
[[nodiscard]] void* findElement(const ComponentPool& pool, EntityId entity, std::size_t elementSize,
                                std::size_t pageSize);

/// The pool of a component type; null if the game has none.
[[nodiscard]] const ComponentPool* findPool(const EntityRegistry& registry, std::uint32_t typeHash);

/// The component of an entity, null if it has none. Good for the length of the call in which it was asked for.
template <typename Component>
[[nodiscard]] Component* getComponent(const EntityRegistry& registry, EntityId entity) {
    const ComponentPool* const pool = findPool(registry, Component::typeHash);
    return pool == nullptr
               ? nullptr
               : static_cast<Component*>(findElement(*pool, entity, sizeof(Component), Component::pageSize));
}

template <typename Component>
[[nodiscard]] Component* getComponent(const Actor& actor) {
    return actor.registry == nullptr ? nullptr : getComponent<Component>(*actor.registry, actor.entity);
}

} // namespace velmor
