#include "core/host/EntityAccess.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/Components.h"
#include "core/host/Game.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace velmor {
namespace {

constexpr EntityId oneVersion = entityIndexMask + 1;

/// One component type's storage, filled element by element, each in the packed place that the test chooses.
template <typename Component>
class TestPool {
public:
    ComponentPool pool;

    void put(EntityId entity, std::size_t place, const Component& component) {
        const std::size_t page = (entity & entityIndexMask) / 2048;
        while (pool.sparse.size() <= page) {
            pool.sparse.push_back(nullptr);
        }
        if (pool.sparse[page] == nullptr) {
            sparsePages_.push_back(std::make_unique<EntityId[]>(2048));
            std::fill_n(sparsePages_.back().get(), 2048, nullEntity);
            pool.sparse[page] = sparsePages_.back().get();
        }
        pool.sparse[page][(entity & entityIndexMask) % 2048] =
            (entity & ~entityIndexMask) | static_cast<EntityId>(place);
        while (pool.packed.size() * Component::pageSize <= place) {
            packedPages_.push_back(std::make_unique<Component[]>(Component::pageSize));
            pool.packed.push_back(reinterpret_cast<std::byte*>(packedPages_.back().get()));
        }
        packedPages_[place / Component::pageSize][place % Component::pageSize] = component;
    }

private:
    std::vector<std::unique_ptr<EntityId[]>> sparsePages_;
    std::vector<std::unique_ptr<Component[]>> packedPages_;
};

class EntityAccessTest : public testing::Test {
protected:
    struct Registry final : EntityRegistry {
    } registry;

    struct PlainActor final : Actor {};

    template <typename Component>
    void offer(TestPool<Component>& pool) {
        registry.pools[Component::typeHash] = &pool.pool;
    }

    /// The ticks of the entity's fuse; 0 if it has none.
    [[nodiscard]] std::int32_t fuse(EntityId entity) const {
        const auto* const component = getComponent<FuseComponent>(registry, entity);
        return component == nullptr ? 0 : component->ticks;
    }
};

TEST_F(EntityAccessTest, AComponentIsFoundInThePageOfItsEntityAndThePageOfItsPlace) {
    EXPECT_EQ(fuse(0), 0) << "no pool";
    TestPool<FuseComponent> pool;
    offer(pool);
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
        pool.put(row.entity, row.place, {ticks++});
    }
    ticks = 1;
    for (const auto& row : rows) {
        EXPECT_EQ(fuse(row.entity), ticks++) << row.what;
    }

    EXPECT_EQ(fuse(1), 0) << "an entry that holds nothing";
    EXPECT_EQ(fuse(2 * 2048), 0) << "a page that is missing";
    EXPECT_EQ(fuse(nullEntity), 0);
    pool.pool.sparse.resize(1);
    EXPECT_EQ(fuse(2048), 0) << "a page past the end";
    pool.pool.packed.clear();
    EXPECT_EQ(fuse(0), 0) << "an element past the end";
}

// 1024 elements a page for this one: place 500 lies in the first page, where others are in their fourth.
TEST_F(EntityAccessTest, MoveInputHasLongerPages) {
    TestPool<MoveInputComponent> pool;
    offer(pool);
    pool.put(1, 500, {.sprint = true});
    pool.put(2, 1024, {.jump = true});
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
    TestPool<ActorOwnerComponent> pool;
    offer(pool);
    constexpr EntityId entity = 1 + 4 * oneVersion;
    PlainActor actor;
    pool.put(entity, 0, {&actor});
    EXPECT_EQ(getActor(registry, entity), nullptr) << "not among the living";
    registry.entities = {nullEntity, entity};
    EXPECT_EQ(getActor(registry, entity), &actor);
    EXPECT_EQ(getActor(registry, entity + oneVersion), nullptr);
    EXPECT_EQ(getActor(registry, nullEntity), nullptr);

    // What has taken the place of an actor: memory that begins with any pointer, or with none.
    alignas(PlainActor) std::array<std::uintptr_t, sizeof(PlainActor) / sizeof(std::uintptr_t)> memory{};
    pool.put(entity, 0, {reinterpret_cast<Actor*>(memory.data())});
    EXPECT_EQ(getActor(registry, entity), nullptr);
    memory[0] = reinterpret_cast<std::uintptr_t>(memory.data());
    EXPECT_EQ(getActor(registry, entity), nullptr);
    pool.put(entity, 0, {nullptr});
    EXPECT_EQ(getActor(registry, entity), nullptr);
}

TEST_F(EntityAccessTest, AnEffectIsThereOrNot) {
    PlainActor actor;
    actor.registry = &registry;
    actor.entity = 0;
    EXPECT_FALSE(hasEffect(actor, 1)) << "no such component";
    TestPool<EffectsComponent> pool;
    offer(pool);
    std::array<Effect, 40> effects{};
    for (const std::size_t id : {3U, 30U, 31U}) {
        effects[id] = {static_cast<std::int32_t>(id), 600, 0};
    }
    pool.put(0, 0, {effects.data(), 40});
    EXPECT_TRUE(hasEffect(actor, 3));
    EXPECT_TRUE(hasEffect(actor, 30));
    EXPECT_FALSE(hasEffect(actor, 4)) << "an empty slot";
    EXPECT_FALSE(hasEffect(actor, 31));
    EXPECT_FALSE(hasEffect(actor, -1));
    pool.put(0, 0, {effects.data(), 3});
    EXPECT_FALSE(hasEffect(actor, 3)) << "a list that is too short";
    pool.put(0, 0, {nullptr, 0});
    EXPECT_FALSE(hasEffect(actor, 31)) << "nothing is looked at";
}

} // namespace
} // namespace velmor
