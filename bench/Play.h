#pragma once

#include "sandbox/script/ScriptRunner.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

/// The game with the real client in it, for benchmarks.
namespace bench {

enum class Modules { Off, On };

/// A player in his world, for as long as the program runs.
class Play {
public:
    Play() {
        // Or the heap's end would go back to the system and come again in every frame, unless something lies behind it.
        mallopt(M_MMAP_THRESHOLD, 1 << 30);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        std::filesystem::create_directory(folder_ / "LocalState");
        setenv("LOCALAPPDATA", (folder_ / "LocalState").c_str(), 1);
        runner_.emplace(sandbox::GameSetup{});
        run("world enter");
    }

    /// Loads the client, with all modules but its menu on or off.
    void loadClient(Modules modules) {
        loadClient([modules](const std::string& name, nlohmann::json& module) {
            module["enabled"] = modules == Modules::On && name != "ClickGui";
        });
    }
    /// Loads it with what `change(name, module)` makes of each module of its config.
    template <typename Change>
    void loadClient(const Change& change) {
        run(std::string("client ") + VELMOR_LIBRARY);
        run("client wait");
        run("chat .config save");
        const auto file = folder_ / "RoamingState" / "Velmor" / "Configs" / "default.conf";
        auto config = nlohmann::json::parse(velmor::test::readFile(file));
        for (const auto& [name, module] : config.items()) {
            if (module.is_object()) {
                change(name, module);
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

    void run(const std::string& command) {
        const std::string answer = runner_->execute(command);
        if (answer.find("\"ok\":true") == std::string::npos) {
            std::fprintf(stderr, "%s: %s\n", command.c_str(), answer.c_str());
            std::exit(1);
        }
    }

private:
    velmor::test::TempFolder folder_;
    std::optional<sandbox::ScriptRunner> runner_;
};

inline Play& play() {
    static Play only;
    return only;
}

} // namespace bench
