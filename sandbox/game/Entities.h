#pragma once

#include "core/host/EntityRegistry.h"

#include <map>
#include <memory>
#include <new>
#include <type_traits>

namespace sandbox {

/// The registry, with what its pages take.
class Entities final : public velmor::EntityRegistry {
public:
    [[nodiscard]] velmor::EntityId create();
    /// Takes all its components out; the index lives on with another version.
    void destroy(velmor::EntityId entity);
    [[nodiscard]] bool isAlive(velmor::EntityId entity) const;

    /// The entity's component, made if it has none.
    template <typename Component>
    Component& ensure(velmor::EntityId entity) {
        static_assert(std::is_trivially_destructible_v<Component>, "pages are freed as they are");
        bool isNew = false;
        void* const place = find(entity, Component::typeHash, Component::pageSize, sizeof(Component), isNew);
        return isNew ? *new (place) Component{} : *static_cast<Component*>(place);
    }

private:
    /// A pool that owns its pages. Places of components that have gone are used again.
    struct Pool : velmor::ComponentPool {
        std::vector<std::unique_ptr<velmor::EntityId[]>> sparsePages;
        std::vector<std::unique_ptr<std::byte[]>> packedPages;
        std::vector<std::size_t> freePlaces;
        std::size_t count{};
    };

    void* find(velmor::EntityId entity, std::uint32_t typeHash, std::size_t pageSize, std::size_t elementSize,
               bool& isNew);

    std::map<std::uint32_t, std::unique_ptr<Pool>> owned_;
    std::vector<velmor::EntityId> freeIds_;
};

} // namespace sandbox
