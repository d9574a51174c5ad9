// A command line that is being typed: the completion key and the list of suggestions, with all commands and modules,
// beside a plain search of as many words as the line is compared with.

#include "commands/CommandManager.h"
#include "commands/client/RegisterCommands.h"
#include "core/base/LowerCase.h"
#include "core/lifecycle/RegisterModules.h"
#include "modules/KeyNames.h"
#include "modules/ModuleManager.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace velmor {
namespace {

void prepare() {
    if (!moduleManager().isInitialized()) {
        moduleManager().initModules(registerModules);
        commandManager().init(registerCommands);
    }
}

/// Makes the words anew, as a list that follows what there is has to.
void searchKeyNames(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> fitting;
        for (const std::string_view name : keyNames) {
            if (std::string word = lowerCase(std::string(name)); word.starts_with("numpad9")) {
                fitting.push_back(std::move(word));
            }
        }
        benchmark::DoNotOptimize(fitting.data());
    }
}

void complete(benchmark::State& state, const std::string& typed) {
    prepare();
    for (auto _ : state) {
        benchmark::DoNotOptimize(commandManager().completeText(typed));
    }
}

void suggest(benchmark::State& state, const std::string& typed) {
    prepare();
    for (auto _ : state) {
        benchmark::DoNotOptimize(commandManager().suggestionsFor(typed));
    }
}

BENCHMARK(searchKeyNames);
BENCHMARK_CAPTURE(complete, commandName, ".setc");
BENCHMARK_CAPTURE(complete, moduleName, ".bind coor");
BENCHMARK_CAPTURE(complete, keyName, ".bind fps numpad9");
BENCHMARK_CAPTURE(suggest, everyCommand, ".");
BENCHMARK_CAPTURE(suggest, moduleName, ".bind c");
BENCHMARK_CAPTURE(suggest, keyName, ".bind fps numpad9");
BENCHMARK_CAPTURE(suggest, notACommand, "hello");

} // namespace
} // namespace velmor

BENCHMARK_MAIN();
