#include "core/host/EntityAccess.h"
#include "core/host/ActorAccess.h"
#include "tests/support/GameObjects.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

constexpr EntityId oneVersion = entityIndexMask + 1;

class EntityAccessTest : public testing::Test {
protected:
    struct PlainActor final : Actor {};

    StandInEntities registry;

    /// The ticks of the entity's fuse; 0 if it has none.
    [[nodiscard]] std::int32_t fuse(EntityId entity) const {
        const auto* const component = getComponent<FuseComponent>(registry, entity);
        return component == nullptr ? 0 : component->ticks;
    }
};

TEST_F(EntityAccessTest, AComponentIsFoundInThePageOfItsEntityAndThePageOfItsPlace) {
    EXPECT_EQ(fuse(0), 0) << "no pool";
    ComponentPool empty;
    registry.pools[FuseComponent::typeHash] = &empty;
    EXPECT_EQ(fuse(0), 0) << "an empty pool";

    const struct {
        const char* what;
        EntityId entity;
        std::size_t place;
    } rows[] = {
        {"the first of all", 0, 0},
        {"the last of both pages", 2047, 127},
        {"the first of the second pages", 2048, 128},
        {"a version of its own", 2049 + 5 * oneVersion, 129},
        {"the highest version", 2050 + 0x3FFFU * oneVersion, 130},
        {"far behind pages that are missing", 3 * 2048 + 7, 1000},
        {"the highest index but one", entityIndexMask - 1, 64},
    };
    std::int32_t ticks = 1;
    for (const auto& row : rows) {
        registry.put(row.entity, row.place, FuseComponent{ticks++});
    }
    ticks = 1;
    for (const auto& row : rows) {
        EXPECT_EQ(fuse(row.entity), ticks++) << row.what;
    }

    EXPECT_EQ(fuse(1), 0) << "an entry that holds nothing";
    EXPECT_EQ(fuse(2 * 2048), 0) << "a page that is missing";
    EXPECT_EQ(fuse(nullEntity), 0);
    EXPECT_EQ(fuse(2049 + 4 * oneVersion), 0) << "a predecessor";
    EXPECT_EQ(fuse(2049 + 6 * oneVersion), 0) << "a successor";
    ComponentPool& pool = *registry.pools[FuseComponent::typeHash];
    pool.sparse.resize(1);
    EXPECT_EQ(fuse(2048), 0) << "a page past the end";
    pool.packed.clear();
    EXPECT_EQ(fuse(0), 0) << "an element past the end";
}

// 1024 elements a page for this one: place 500 lies in the first page, where others are in their fourth.
TEST_F(EntityAccessTest, MoveInputHasLongerPages) {
    registry.put(1, 500, MoveInputComponent{.sprint = true});
    registry.put(2, 1024, MoveInputComponent{.jump = true});
    PlainActor actor;
    actor.registry = &registry;
    actor.entity = 1;
    ASSERT_NE(getComponent<MoveInputComponent>(actor), nullptr);
    EXPECT_TRUE(getComponent<MoveInputComponent>(actor)->sprint);
    actor.entity = 2;
    ASSERT_NE(getComponent<MoveInputComponent>(actor), nullptr);
    EXPECT_TRUE(getComponent<MoveInputComponent>(actor)->jump);
    actor.registry = nullptr;
    EXPECT_EQ(getComponent<MoveInputComponent>(actor), nullptr);
}

TEST_F(EntityAccessTest, OnlyALivingObjectOfTheGameIsAnActor) {
    constexpr EntityId entity = 1 + 4 * oneVersion;
    PlainActor actor;
    registry.put(entity, 0, ActorOwnerComponent{&actor});
    EXPECT_EQ(getActor(registry, entity), nullptr) << "not among the living";
    registry.entities = {nullEntity, entity};
    EXPECT_EQ(getActor(registry, entity), &actor);
    EXPECT_EQ(getActor(registry, entity + oneVersion), nullptr);
    EXPECT_EQ(getActor(registry, nullEntity), nullptr);

    // What has taken the place of an actor: memory that begins with any pointer, or with none.
    alignas(PlainActor) std::array<std::uintptr_t, sizeof(PlainActor) / sizeof(std::uintptr_t)> memory{};
    registry.put(entity, 0, ActorOwnerComponent{reinterpret_cast<Actor*>(memory.data())});
    EXPECT_EQ(getActor(registry, entity), nullptr);
    memory[0] = reinterpret_cast<std::uintptr_t>(memory.data());
    EXPECT_EQ(getActor(registry, entity), nullptr);
    registry.put(entity, 0, ActorOwnerComponent{nullptr});
    EXPECT_EQ(getActor(registry, entity), nullptr);
}

TEST_F(EntityAccessTest, AnEffectIsThereOrNot) {
    PlainActor actor;
    actor.registry = &registry;
    actor.entity = 0;
    EXPECT_FALSE(hasEffect(actor, 1)) << "no such component";
    std::array<Effect, 40> effects{};
    effects[3].id = 3;
    effects[31].id = 31;
    registry.put(0, 0, EffectsComponent{effects.data(), 40});
    EXPECT_TRUE(hasEffect(actor, 3));
    EXPECT_FALSE(hasEffect(actor, 4)) << "an empty slot";
    EXPECT_FALSE(hasEffect(actor, 31));
    EXPECT_FALSE(hasEffect(actor, -1));
    registry.put(0, 0, EffectsComponent{effects.data(), 3});
    EXPECT_FALSE(hasEffect(actor, 3)) << "a list that is too short";
    registry.put(0, 0, EffectsComponent{nullptr, 0});
    EXPECT_FALSE(hasEffect(actor, 31)) << "nothing is looked at";
}

} // namespace
} // namespace velmor
