// A packet on its way into the game: without a client, with the real one loaded and all its modules off, and with all
// of them on. The game handles it by next to nothing, so that the figures are those of the way.

#include "bench/Play.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/Packets.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

/// One of many ids that no module asks about, and that of a hit, which some do.
constexpr int ordinaryPacket = 40;
constexpr int actorEvent = 27;

void receive(benchmark::State& state) {
    const auto packet = sandbox::makePacket(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sandbox::game().receive(packet);
    }
}

void withoutClient(benchmark::State& state) {
    play();
    receive(state);
}

void withClient(benchmark::State& state, Modules modules) {
    play().loadClient(modules);
    receive(state);
    play().eject();
}

BENCHMARK(withoutClient)->Arg(ordinaryPacket)->Arg(actorEvent);
BENCHMARK_CAPTURE(withClient, modulesOff, Modules::Off)->Arg(ordinaryPacket)->Arg(actorEvent);
BENCHMARK_CAPTURE(withClient, modulesOn, Modules::On)->Arg(ordinaryPacket)->Arg(actorEvent);

} // namespace

BENCHMARK_MAIN();
