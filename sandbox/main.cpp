// The stand-in game as a program: in a window with the system's time, or by a script, with or without
// a display.

#include "sandbox/game/WindowedGame.h"
#include "sandbox/platform/GameClock.h"
#include "sandbox/platform/Services.h"
#include "sandbox/platform/WebServer.h"
#include "sandbox/script/ScriptRunner.h"
#include "sandbox/script/ScriptWindow.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* usage = "usage: sandbox [--client PATH] [--script FILE|- | --watch FILE] [--size WxH] "
                              "[--gui-scale N] [--font fixed|real]\n";

struct CommandLine {
    std::string client;
    std::string script;
    /// The script is shown in a window.
    bool watched{};
    sandbox::GameSetup setup;
};

bool readNumber(std::string_view text, float minimum, float maximum, float& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= minimum && value <= maximum;
}

bool readSize(std::string_view text, sandbox::Vec2& size) {
    const std::size_t cross = text.find('x');
    return cross != std::string_view::npos && readNumber(text.substr(0, cross), 16, 4096, size.x) &&
           readNumber(text.substr(cross + 1), 16, 4096, size.y);
}

std::optional<CommandLine> readCommandLine(int count, char** words) {
    CommandLine line;
    for (int i = 1; i < count; i += 2) {
        const std::string_view name = words[i];
        if (i + 1 == count) {
            return std::nullopt;
        }
        const std::string_view value = words[i + 1];
        if (name == "--client") {
            line.client = value;
        } else if (name == "--script" || name == "--watch") {
            line.script = value;
            line.watched = name == "--watch";
        } else if (name == "--font" && (value == "fixed" || value == "real")) {
            line.setup.fonts = value == "fixed" ? sandbox::FontMode::Fixed : sandbox::FontMode::Real;
        } else if (!(name == "--size" && readSize(value, line.setup.windowSize)) &&
                   !(name == "--gui-scale" && readNumber(value, 0.25F, 20, line.setup.guiScale))) {
            return std::nullopt;
        }
    }
    return line;
}

int runScript(const CommandLine& line) {
    std::ifstream file;
    if (line.script != "-") {
        file.open(line.script);
        if (!file) {
            std::fprintf(stderr, "sandbox: cannot read %s\n", line.script.c_str());
            return 1;
        }
    }
    std::istream& commands = line.script == "-" ? std::cin : file;
    sandbox::ScriptRunner runner(line.setup);
    if (line.watched) {
        std::string error;
        auto window = sandbox::ScriptWindow::open(line.setup, error);
        if (window == nullptr) {
            std::fprintf(stderr, "sandbox: no window: %s. Without a display use --script.\n", error.c_str());
            return 1;
        }
        runner.showIn(std::move(window));
    }
    const auto execute = [&](const std::string& command) {
        const std::string answer = runner.execute(command);
        if (!answer.empty()) {
            std::cout << answer << std::endl;
        }
    };
    if (!line.client.empty()) {
        execute("client " + line.client);
    }
    for (std::string command; !runner.isOver() && std::getline(commands, command);) {
        execute(command);
    }
    return 0;
}

} // namespace

int main(int count, char** words) {
    const auto line = readCommandLine(count, words);
    if (!line) {
        std::fputs(usage, stderr);
        return 2;
    }
    // Ahead of the game's clock, for which all threads that come later are not the game's.
    const sandbox::WebServer web;
    sandbox::services::setFirstWebServer(web.address());
    const int result = line->script.empty() ? sandbox::playInWindow(line->setup, line->client) : runScript(*line);
    sandbox::clock::stop();
    return result;
}
