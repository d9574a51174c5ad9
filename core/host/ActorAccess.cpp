#include "core/host/ActorAccess.h"

#include "core/host/Actor.h"
#include "core/host/BlockRegion.h"
#include "core/host/Components.h"
#include "core/host/EntityAccess.h"
#include "core/host/Game.h"
#include "core/host/MatrixMath.h"
#include "core/host/VirtualTable.h"
#include "core/host/World.h"
#include "core/platform/LoadedCode.h"

#include <cmath>

namespace velmor {
namespace {

/// Every class of the game has its table of virtual functions in the game's image. An entity that has gone may have
/// left anything behind.
bool isGameObject(Actor& actor) {
    static const AddressRange image = mainModuleImage();
    return image.contains(reinterpret_cast<std::uintptr_t>(virtualTable(&actor)));
}

} // namespace

bool isValid(const EntityRegistry& registry, EntityId entity) {
    const std::size_t index = entity & entityIndexMask;
    return index < registry.entities.size() && registry.entities[index] == entity;
}

Actor* getActor(const EntityRegistry& registry, EntityId entity) {
    if (!isValid(registry, entity)) {
        return nullptr;
    }
    const auto* const owner = getComponent<ActorOwnerComponent>(registry, entity);
    return owner == nullptr || owner->actor == nullptr || !isGameObject(*owner->actor) ? nullptr : owner->actor;
}

BlockRegion* getRegion(const Actor& actor) {
    const auto* const component = getComponent<RegionComponent>(actor);
    return component == nullptr ? nullptr : component->region;
}

const BlockRecord* getAimedBlock(const LocalPlayer& player) {
    const HitResult* const hit = player.level == nullptr ? nullptr : &player.level->hitResult;
    BlockRegion* const region = hit == nullptr || hit->kind != HitKind::Block ? nullptr : getRegion(player);
    return region == nullptr ? nullptr : region->getBlock(hit->block);
}

Actor* getAimedActor(const LocalPlayer& player) {
    const HitResult* const hit = player.level == nullptr ? nullptr : &player.level->hitResult;
    const bool isActor = hit != nullptr && hit->kind == HitKind::Actor && player.registry != nullptr;
    return isActor ? getActor(*player.registry, hit->entity) : nullptr;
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

bool hasEffect(const Actor& actor, std::int32_t id) {
    if (id < 0 || id > EffectsComponent::lastId) {
        return false;
    }
    const auto* const component = getComponent<EffectsComponent>(actor);
    return component != nullptr && id < component->count && component->effects[id].id != 0;
}

bool isPlayer(const Actor& actor) {
    const auto* const component = getComponent<ActorTypeComponent>(actor);
    return component != nullptr && component->type == ActorTypeComponent::player;
}

bool isProjectile(const Actor& actor) {
    const auto* const component = getComponent<ActorTypeComponent>(actor);
    return component != nullptr && (component->type & ActorTypeComponent::projectileBit) != 0;
}

bool hasAbility(const Actor& actor, std::int32_t index) {
    const auto* const component = getComponent<AbilitiesComponent>(actor);
    return component != nullptr && index >= 0 && index < 32 && (component->bits >> index & 1) != 0;
}

bool canSee(const Actor& actor, const Actor& other) {
    BlockRegion* const region = getRegion(actor);
    return region != nullptr && region->isClear(actor.state.position, other.state.position);
}

Vec3 lookDirection(const Rotation& look) {
    const float yaw = look.yaw * radiansPerDegree;
    const float pitch = look.pitch * radiansPerDegree;
    return {-std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

float getHorizontalSpeed(const Actor& actor, const GameClient& gameClient) {
    const GameTimer* const timer = gameClient.timers == nullptr ? nullptr : gameClient.timers->gameTimer;
    const Vec3& now = actor.state.position;
    const Vec3& before = actor.state.previousPosition;
    return std::hypot(now.x - before.x, now.z - before.z) * (timer == nullptr ? GameTimer() : *timer).ticksPerSecond;
}

} // namespace velmor
