// Loading and saving the config of all modules, beside what neither can do without: reading and parsing the file, and
// writing the text into a new file that takes the old one's place.

#include "core/ClientPaths.h"
#include "core/lifecycle/RegisterModules.h"
#include "core/platform/Files.h"
#include "modules/ConfigManager.h"
#include "modules/ModuleManager.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace velmor {
namespace {

std::filesystem::path configFile() {
    return ClientPaths::configs() / "default.conf";
}

/// The modules, and their config on the disk.
void prepare() {
    static const test::TempFolder folder;
    if (!moduleManager().isInitialized()) {
        setenv("LOCALAPPDATA", (folder / "LocalState").c_str(), 1);
        std::filesystem::create_directory(folder / "LocalState");
        ClientPaths::ensureDirectories();
        moduleManager().initModules(registerModules);
        configManager().init();
    }
}

void tellSize(benchmark::State& state) {
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(configFile()));
    state.counters["modules"] = static_cast<double>(moduleManager().getModules().size());
}

void readAndParse(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(test::readFile(configFile())));
    }
    tellSize(state);
}

void load(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        configManager().load("default");
    }
    tellSize(state);
}

void writeText(benchmark::State& state) {
    prepare();
    const std::string text = test::readFile(configFile());
    for (auto _ : state) {
        benchmark::DoNotOptimize(replaceFile(configFile(), text));
    }
    tellSize(state);
}

void save(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        configManager().save();
    }
    tellSize(state);
}

BENCHMARK(readAndParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(load)->Unit(benchmark::kMicrosecond);
BENCHMARK(writeText)->Unit(benchmark::kMicrosecond);
BENCHMARK(save)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
