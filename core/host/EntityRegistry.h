#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velmor {

/// 18 bits of index below, 14 bits of version above.
using EntityId = std::uint32_t;

inline constexpr EntityId entityIndexMask = 0x3FFFF;
/// An entry of a sparse page that holds nothing.
inline constexpr EntityId nullEntity = 0xFFFFFFFF;

/// The storage of one component type: a paged sparse set, as the game's entity library keeps it.
struct ComponentPool {
    static constexpr std::size_t sparsePageSize = 2048;

    /// Page by entity index / 2048; null where no entity of the page has the component. An entry holds the index of
    /// the element in its low 18 bits and the version of its entity above.
    std::vector<EntityId*> sparse;
    /// Pages of elements, one behind the other; how many elements a page has depends on the component.
    std::vector<std::byte*> packed;
};

/// The game's registry of entities and their components.
class EntityRegistry {
public:
    /// By the 32-bit hash of the component's type.
    std::unordered_map<std::uint32_t, ComponentPool*> pools;
    /// By entity index: the id that is alive there, with its version.
    std::vector<EntityId> entities;

protected:
    ~EntityRegistry() = default;
};

} // namespace velmor
