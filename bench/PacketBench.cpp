// A packet on its way into the game: without a client, with the real one loaded and all its modules off, and with all
// of them on. The game handles it by next to nothing, so that the figures are those of the way.

#include "sandbox/game/Game.h"
#include "sandbox/game/Packets.h"
#include "sandbox/script/ScriptRunner.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace {

/// One of many ids that no module asks about, and that of a hit, which some do.
constexpr int ordinaryPacket = 40;
constexpr int actorEvent = 27;

enum class Modules { Off, On };

/// A player in his world, for as long as the program runs.
class Play {
public:
    Play() {
        std::filesystem::create_directory(folder_ / "LocalState");
        setenv("LOCALAPPDATA", (folder_ / "LocalState").c_str(), 1);
        runner_.emplace(sandbox::GameSetup{});
        run("world enter");
    }

    /// Loads the client, with all modules but its menu on or off.
    void loadClient(Modules modules) {
        run(std::string("client ") + VELMOR_LIBRARY);
        run("client wait");
        run("chat .config save");
        const auto file = folder_ / "RoamingState" / "Velmor" / "Configs" / "default.conf";
        auto config = nlohmann::json::parse(velmor::test::readFile(file));
        for (const auto& [name, module] : config.items()) {
            if (module.is_object() && name != "ClickGui") {
                module["enabled"] = modules == Modules::On;
            }
        }
        velmor::test::writeFile(file, config.dump());
        run("chat .config load default");
        run("run 2");
    }
    void eject() {
        run("chat .eject silent");
        run("client wait");
    }

private:
    void run(const std::string& command) {
        const std::string answer = runner_->execute(command);
        if (answer.find("\"ok\":true") == std::string::npos) {
            std::fprintf(stderr, "%s: %s\n", command.c_str(), answer.c_str());
            std::exit(1);
        }
    }

    velmor::test::TempFolder folder_;
    std::optional<sandbox::ScriptRunner> runner_;
};

Play& play() {
    static Play only;
    return only;
}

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
