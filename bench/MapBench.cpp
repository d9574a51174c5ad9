// A frame of the game with the client in it: all modules off, the displays of a first evening on, the map on, with and
// without a chunk that changes in each frame, and the strip of headings with 100 places on it.

#include "bench/Play.h"
#include "core/host/Packets.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/game/Game.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <set>
#include <string>
#include <variant>

namespace velmor {
std::int64_t allocations();
}

namespace {

using namespace bench;

constexpr std::int64_t frameNanoseconds = 16'666'667;
const std::set<std::string> nothing;
const std::set<std::string> displays{"FPS", "CPS", "Coordinates", "Clock", "Ping", "Biome", "Watermark"};
const std::set<std::string> map{"Minimap"};
const std::set<std::string> compass{"Compass"};

void load(const std::set<std::string>& modules) {
    play().loadClient([&](const std::string& name, nlohmann::json& module) {
        module["enabled"] = modules.contains(name);
        if (name == "Minimap") {
            module["Radius"] = 5;
        }
        if (name == "Waypoints") {
            for (int i = 0; i < 100; ++i) {
                module["list"]["Place " + std::to_string(i)] = {
                    {"pos", {{"x", 37 * i % 400 - 200}, {"y", 70}, {"z", 53 * i % 400 - 200}}}, {"dim", 0}};
            }
        }
    });
}

double clientVertices() {
    std::size_t count = 0;
    for (const sandbox::DrawOp& op : sandbox::game().renderer.list.ops) {
        const auto* const batch = std::get_if<sandbox::BatchOp>(&op.what);
        count += batch != nullptr && op.by == sandbox::DrawnBy::Client ? batch->vertices.size() : 0;
    }
    return static_cast<double>(count);
}

/// Tells the client that a block of the player's chunk is another one.
void changeChunk() {
    std::shared_ptr<velmor::Packet> packet;
    velmor::game_createPacket(&packet, velmor::UpdateBlockPacket::id);
    static_cast<velmor::UpdateBlockPacket&>(*packet).position = {8, 66, 0};
    sandbox::game().receive(packet);
}

void frame(benchmark::State& state, const std::set<std::string>& modules, bool changes) {
    constexpr int warmUp = 400;
    load(modules);
    for (int i = 0; i < warmUp; ++i) {
        sandbox::game().frame(frameNanoseconds);
    }
    const std::int64_t before = velmor::allocations();
    for (auto _ : state) {
        if (changes) {
            changeChunk();
        }
        sandbox::game().frame(frameNanoseconds);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(velmor::allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["vertices"] = clientVertices();
    play().eject();
}

BENCHMARK_CAPTURE(frame, allOff, nothing, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame, displays, displays, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame, map, map, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame, mapWithOneNewTile, map, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frame, compassWith100Waypoints, compass, false)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
