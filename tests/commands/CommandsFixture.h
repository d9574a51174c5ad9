#pragma once

#include "tests/support/GameFixture.h"

namespace velmor::test {

// Modules with nothing but their keys.
struct AutoSprint final : Module {
    static constexpr std::string_view className = "AutoSprint";
    AutoSprint() : Module(0, 0, "") {}
    [[nodiscard]] std::string_view getName() const override { return "AutoSprint"; }
};
struct Zoom final : Module {
    static constexpr std::string_view className = "Zoom";
    Zoom() : Module(0, 0, "") {}
    [[nodiscard]] std::string_view getName() const override { return "Zoom"; }
};

/// A player who chats, and the client's commands with the modules that they work on.
class CommandsFixture : public GameFixture {
protected:
    CommandsFixture();
    ~CommandsFixture() override;

    /// The chat lines that `line`, sent from the chat screen, leads to. It has to be one that the game doesn't see.
    std::vector<std::string> run(const std::string& line);
    std::vector<std::string> takeSent() { return std::exchange(game.sender.sent, {}); }
    static std::string takeClipboard();

    /// Saves everything and loads it again, as a start of the client does.
    void restart();
    /// What is stored under the client's folder, as paths from there.
    [[nodiscard]] std::vector<std::string> files() const;
};

} // namespace velmor::test
