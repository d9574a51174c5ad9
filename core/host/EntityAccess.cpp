#include "core/host/EntityAccess.h"

namespace velmor {

const ComponentPool* findPool(const EntityRegistry& registry, std::uint32_t typeHash) {
    const auto found = registry.pools.find(typeHash);
    return found == registry.pools.end() ? nullptr : found->second;
}

void* findElement(const ComponentPool& pool, EntityId entity, std::size_t elementSize, std::size_t pageSize) {
    const std::size_t index = entity & entityIndexMask;
    const std::size_t page = index / ComponentPool::sparsePageSize;
    if (page >= pool.sparse.size() || pool.sparse[page] == nullptr) {
        return nullptr;
    }
    const EntityId entry = pool.sparse[page][index % ComponentPool::sparsePageSize];
    if (entry == nullEntity || (entry & ~entityIndexMask) != (entity & ~entityIndexMask)) {
        return nullptr;
    }
    const std::size_t element = entry & entityIndexMask;
    if (element / pageSize >= pool.packed.size()) {
        return nullptr;
    }
    return pool.packed[element / pageSize] + element % pageSize * elementSize;
}

} // namespace velmor
