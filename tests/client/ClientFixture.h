#pragma once

#include "sandbox/script/ScriptRunner.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velmor::test {

/// What the sandbox, as a program of its own with the client in it, answers to the script in that file.
std::string playInANewProcess(const TempFolder& folder, const std::filesystem::path& script);

/// What a config says of a module that is on.
nlohmann::json on(nlohmann::json settings = nlohmann::json::object());

/// The stand-in game in this process, the client's library beside it, and a player who has only a script's commands.
/// The client's folder is new for each test. Fonts are fixed: a character is 6 units wide, a line 10 high.
class ClientTest : public testing::Test {
protected:
    ClientTest();
    ~ClientTest() override;

    /// The answer to a command that has to succeed.
    nlohmann::json run(const std::string& command);
    /// Several, one a line.
    void play(const std::string& script);

    /// Has the library loaded, and doesn't wait for its start.
    void bringIn();
    void loadClient();
    /// In play in a world on this machine, with the client running.
    void startInWorld();
    /// The same some frames later, with `modules` as the config has them.
    void start(const nlohmann::json& modules);
    /// All modules but the menu, with the client in a world.
    void switchAllOn();
    /// By the key; a frame later the client has gone.
    void eject();

    /// What the client drew in the last frame.
    [[nodiscard]] std::vector<nlohmann::json> clientOps();
    [[nodiscard]] std::vector<std::string> clientTexts();
    /// All that the client writes in a new frame, one text a line.
    std::string shown();
    [[nodiscard]] nlohmann::json codeState();
    /// Whether a stretch of the game's code is another one now.
    [[nodiscard]] bool isChanged(const std::string& role);
    /// What the game computed for the last frame.
    nlohmann::json view() { return run("query view"); }
    /// Of a frame more.
    nlohmann::json nextView();

    [[nodiscard]] std::filesystem::path root() const;
    [[nodiscard]] std::string file(const std::string& name) const { return readFile(root() / name); }
    [[nodiscard]] nlohmann::json config() const;
    /// Puts a config in place before the client starts: `modules` is what it says of some modules. There is no card at
    /// the start unless it asks for one.
    void writeConfig(const nlohmann::json& modules) const;

private:
    TempFolder folder_;

protected:
    sandbox::ScriptRunner runner_;
};

} // namespace velmor::test
