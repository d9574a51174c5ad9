#include "core/host/ActorAccess.h"

#include "core/host/Actor.h"
#include "core/host/Components.h"
#include "core/host/EntityAccess.h"
#include "core/host/World.h"

namespace velmor {

bool isValid(const EntityRegistry& registry, EntityId entity) {
    const std::size_t index = entity & entityIndexMask;
    return index < registry.entities.size() && registry.entities[index] == entity;
}

Actor* getActor(const EntityRegistry& registry, EntityId entity) {
    if (!isValid(registry, entity)) {
        return nullptr;
    }
    const auto* const owner = getComponent<ActorOwnerComponent>(registry, entity);
    return owner == nullptr ? nullptr : owner->actor;
}

BlockRegion* getRegion(const Actor& actor) {
    const auto* const component = getComponent<RegionComponent>(actor);
    return component == nullptr ? nullptr : component->region;
}

const Attribute* getAttribute(const Actor& actor, std::int32_t id) {
    const auto* const component = getComponent<AttributesComponent>(actor);
    return component == nullptr || id < 0 || id >= component->count ? nullptr : &component->attributes[id];
}

bool isGameType(const Actor& actor, std::int32_t type) {
    const auto* const component = getComponent<GameTypeComponent>(actor);
    if (component == nullptr) {
        return false;
    }
    const bool isDefault = component->type == gameType::levelDefault && actor.level != nullptr;
    return type == (isDefault ? actor.level->defaultGameType : component->type);
}

} // namespace velmor
