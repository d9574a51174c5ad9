// What is drawn into the world: which chunks have slimes, their areas around the player, and the boxes of a crowd.

#include "bench/CountingGame.h"
#include "core/host/SlimeChunk.h"
#include "modules/gameplay/world/ChunkBorders.h"
#include "modules/gameplay/world/Hitbox.h"
#include "modules/gameplay/world/SlimeChunk.h"

#include <random>
#include <vector>

namespace velmor {
namespace {

/// All chunks around one, in the largest radius.
template <typename Test>
void chunks(benchmark::State& state, const Test& test) {
    constexpr std::int32_t radius = 32;
    for (auto _ : state) {
        int found = 0;
        for (std::int32_t x = -radius; x <= radius; ++x) {
            for (std::int32_t z = -radius; z <= radius; ++z) {
                found += test(x, z) ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}

bool byStandardGenerator(std::int32_t x, std::int32_t z) {
    std::mt19937 generator(static_cast<std::uint32_t>(x) * 0x1F1F1F1FU ^ static_cast<std::uint32_t>(z));
    return generator() % 10 == 0;
}

BENCHMARK_CAPTURE(chunks, standardGenerator, byStandardGenerator)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(chunks, isSlimeChunk, isSlimeChunk)->Unit(benchmark::kMicrosecond);

void slimeFrame(benchmark::State& state) {
    CountingGame game;
    SlimeChunk module;
    module.radius = 32;
    game.measure(state, [&] { module.onRenderWorld(); });
}
BENCHMARK(slimeFrame)->Unit(benchmark::kMicrosecond);

/// The same with a step into the next chunk before each.
void slimeFrameInANewChunk(benchmark::State& state) {
    CountingGame game;
    SlimeChunk module;
    module.radius = 32;
    game.measure(state, [&] {
        // Back and forth, so that the places stay such as there are.
        float& x = game.player.state.position.x;
        x = x > 8 ? 0.0F : 16.0F;
        module.onRenderWorld();
    });
}
BENCHMARK(slimeFrameInANewChunk)->Unit(benchmark::kMicrosecond);

void chunkBordersFrame(benchmark::State& state) {
    CountingGame game;
    game.dimension.lowerHeight = -64;
    game.dimension.upperHeight = 320;
    ChunkBorders module;
    game.measure(state, [&] { module.onRenderWorld(); });
}
BENCHMARK(chunkBordersFrame)->Unit(benchmark::kMicrosecond);

void hitboxFrame(benchmark::State& state) {
    constexpr EntityId crowd = 200;
    CountingGame game;
    std::vector<Actor> actors(crowd);
    for (EntityId i = 0; i < crowd; ++i) {
        Actor& actor = actors[i];
        actor.registry = &game.entities;
        actor.entity = game.entities.create(i + 2);
        actor.size = {0.6F, 1.8F, 1.62F};
        actor.state.renderPosition = actor.state.position = {static_cast<float>(i), 64, 0};
        game.entities.set(actor.entity, ActorTypeComponent{});
        game.level.actors.push_back(&actor);
    }
    Hitbox module;
    game.measure(state, [&] { module.onRenderWorld(); });
}
BENCHMARK(hitboxFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
