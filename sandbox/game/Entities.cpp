#include "sandbox/game/Entities.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr velmor::EntityId oneVersion = velmor::entityIndexMask + 1;
constexpr std::size_t sparsePageSize = velmor::ComponentPool::sparsePageSize;

std::size_t indexOf(velmor::EntityId entity) {
    return entity & velmor::entityIndexMask;
}

} // namespace

velmor::EntityId Entities::create() {
    if (freeIds_.empty()) {
        entities.push_back(static_cast<velmor::EntityId>(entities.size()));
        return entities.back();
    }
    const velmor::EntityId entity = freeIds_.back();
    freeIds_.pop_back();
    return entities[indexOf(entity)] = entity;
}

bool Entities::isAlive(velmor::EntityId entity) const {
    return indexOf(entity) < entities.size() && entities[indexOf(entity)] == entity;
}

void Entities::destroy(velmor::EntityId entity) {
    const std::size_t index = indexOf(entity);
    for (const auto& [hash, pool] : owned_) {
        const std::size_t page = index / sparsePageSize;
        if (page < pool->sparse.size() && pool->sparse[page] != nullptr) {
            velmor::EntityId& entry = pool->sparse[page][index % sparsePageSize];
            if (entry != velmor::nullEntity) {
                pool->freePlaces.push_back(indexOf(entry));
                entry = velmor::nullEntity;
            }
        }
    }
    freeIds_.push_back(entity + oneVersion);
    // Alive nowhere: the version has moved on before anybody lives there again.
    entities[index] = velmor::nullEntity;
}

void* Entities::find(velmor::EntityId entity, std::uint32_t typeHash, std::size_t pageSize, std::size_t elementSize,
                     bool& isNew) {
    auto& pool = owned_[typeHash];
    if (pool == nullptr) {
        pool = std::make_unique<Pool>();
        pools[typeHash] = pool.get();
    }
    const std::size_t page = indexOf(entity) / sparsePageSize;
    if (page >= pool->sparse.size()) {
        pool->sparse.resize(page + 1);
    }
    if (pool->sparse[page] == nullptr) {
        pool->sparsePages.push_back(std::make_unique<velmor::EntityId[]>(sparsePageSize));
        pool->sparse[page] = pool->sparsePages.back().get();
        std::fill_n(pool->sparse[page], sparsePageSize, velmor::nullEntity);
    }
    velmor::EntityId& entry = pool->sparse[page][indexOf(entity) % sparsePageSize];
    isNew = entry == velmor::nullEntity;
    if (isNew) {
        std::size_t place = pool->count;
        if (pool->freePlaces.empty()) {
            ++pool->count;
        } else {
            place = pool->freePlaces.back();
            pool->freePlaces.pop_back();
        }
        if (place / pageSize >= pool->packed.size()) {
            pool->packedPages.push_back(std::make_unique<std::byte[]>(pageSize * elementSize));
            pool->packed.push_back(pool->packedPages.back().get());
        }
        entry = (entity & ~velmor::entityIndexMask) | static_cast<velmor::EntityId>(place);
    }
    const std::size_t place = indexOf(entry);
    return pool->packed[place / pageSize] + place % pageSize * elementSize;
}

} // namespace sandbox
