// What the modules cost that change how the game looks: single functions of the game, and whole frames of a world with
// 200 actors in it, without a client, with the real one loaded and all its modules off, and with all of them on.

#include "bench/Play.h"
#include "core/host/World.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/game/Game.h"

#include <benchmark/benchmark.h>
#include <cstdint>

namespace velmor {
std::int64_t allocations();
}

namespace {

using namespace bench;

constexpr std::int64_t frameNanoseconds = 16'666'667;

void gamma(benchmark::State& state) {
    auto* const options = sandbox::game().client.getOptions();
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmor::game_gammaOption(options));
    }
}

void hurtOverlay(benchmark::State& state) {
    velmor::Color color;
    for (auto _ : state) {
        benchmark::DoNotOptimize(velmor::game_hurtOverlayColor(&color, sandbox::game().player()));
    }
}

void fogDistance(benchmark::State& state) {
    velmor::FogState fog;
    for (auto _ : state) {
        velmor::game_setFogDistance(&fog, 96);
        benchmark::DoNotOptimize(fog);
    }
}

void frame(benchmark::State& state) {
    constexpr int warmUp = 200;
    play().run("world enter");
    for (int i = 0; i < 200; ++i) {
        play().run("spawn zombie " + std::to_string(i % 20) + " 70 " + std::to_string(4 + i / 20) + " hurtTime=1000");
    }
    play().run("set player.onFire true");
    play().run("set player.headBlock 4");
    for (int i = 0; i < warmUp; ++i) {
        sandbox::game().frame(frameNanoseconds);
    }
    const std::int64_t before = velmor::allocations();
    for (auto _ : state) {
        sandbox::game().frame(frameNanoseconds);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(velmor::allocations() - before), benchmark::Counter::kAvgIterations);
}

using Run = void (*)(benchmark::State&);

void withoutClient(benchmark::State& state, Run run) {
    play();
    run(state);
}

void withClient(benchmark::State& state, Modules modules, Run run) {
    play().loadClient(modules);
    run(state);
    play().eject();
}

#define BENCH_LOOK(run)                                                                                                \
    BENCHMARK_CAPTURE(withoutClient, run, run);                                                                        \
    BENCHMARK_CAPTURE(withClient, run##ModulesOff, Modules::Off, run);                                                 \
    BENCHMARK_CAPTURE(withClient, run##ModulesOn, Modules::On, run)

BENCH_LOOK(gamma);
BENCH_LOOK(hurtOverlay);
BENCH_LOOK(fogDistance);
BENCH_LOOK(frame);

} // namespace

BENCHMARK_MAIN();
