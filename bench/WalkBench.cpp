// A walk over 85 modules that all want the event, with none, some and all of them on, beside what it is measured by: a
// loop over a vector of them that asks each one by two virtual calls.

#include "modules/ModuleManager.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmor {
namespace {

constexpr std::size_t moduleCount = 85;

/// A class of its own for each number, as the real modules are.
template <std::size_t number>
class TickModule final : public Module {
    static constexpr std::array<char, 3> digits{'A' + number / 26, 'a' + number % 26, 'x'};

public:
    static constexpr std::string_view className{digits.data(), digits.size()};

    TickModule() : Module(0, 0, "") {}
    std::string_view getName() const override { return className; }
    void onTick(GameMode* /*gameMode*/) override { benchmark::DoNotOptimize(this); }
};

template <std::size_t... numbers>
void addAll(ModuleManager& manager, std::index_sequence<numbers...> /*numbers*/) {
    (manager.addModule<TickModule<numbers>>(), ...);
}

void registerAll(ModuleManager& manager) {
    addAll(manager, std::make_index_sequence<moduleCount>());
}

/// Spreads the modules that are on over the walk.
void switchOn(std::int64_t count) {
    if (!moduleManager().isInitialized()) {
        moduleManager().initModules(registerAll);
    }
    const auto modules = moduleManager().getModules();
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const auto on = static_cast<std::size_t>(count);
        modules[i]->enabled.set((i + 1) * on / modules.size() != i * on / modules.size());
    }
}

void walk(benchmark::State& state) {
    switchOn(state.range(0));
    for (auto _ : state) {
        moduleManager().fireTick(nullptr);
    }
}

void plainLoop(benchmark::State& state) {
    switchOn(state.range(0));
    const auto modules = moduleManager().getModules();
    const std::vector<Module*> list(modules.begin(), modules.end());
    for (auto _ : state) {
        for (Module* module : list) {
            if (module->isEnabled() || module->runsWhenDisabled()) {
                module->onTick(nullptr);
            }
        }
    }
}

/// An event that no module overrides.
void walkForNobody(benchmark::State& state) {
    switchOn(state.range(0));
    for (auto _ : state) {
        moduleManager().fireMoveInput(nullptr);
    }
}

/// A key: every module is called, on or off.
void walkKeybind(benchmark::State& state) {
    switchOn(0);
    for (auto _ : state) {
        moduleManager().fireKeybindKey(87, true);
    }
}

BENCHMARK(plainLoop)->Arg(0)->Arg(10)->Arg(85);
BENCHMARK(walk)->Arg(0)->Arg(10)->Arg(85)->ThreadRange(1, 2);
BENCHMARK(walkForNobody)->Arg(85);
BENCHMARK(walkKeybind);

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
