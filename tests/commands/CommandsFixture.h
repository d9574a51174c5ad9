#pragma once

#include "core/ClientPaths.h"
#include "core/host/Actor.h"
#include "core/host/Game.h"
#include "core/host/GameGui.h"
#include "core/host/Network.h"
#include "core/host/World.h"
#include "modules/Module.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmor::test {

/// A module with nothing but its key.
class PlainModule : public Module {
public:
    explicit PlainModule(std::string name) : Module(0, 0, ""), name_(std::move(name)) {}
    [[nodiscard]] std::string getName() const override { return name_; }

private:
    std::string name_;
};

class AutoSprint final : public PlainModule {
public:
    static constexpr std::string_view className = "AutoSprint";
    AutoSprint() : PlainModule("AutoSprint") {}
};

class Zoom final : public PlainModule {
public:
    static constexpr std::string_view className = "Zoom";
    Zoom() : PlainModule("Zoom") {}
};

/// A game of a few objects, a player in it who chats, and the client's commands with the modules that they work on.
/// What comes back is taken down: chat lines, packets, the clipboard.
class CommandsFixture : public testing::Test {
protected:
    CommandsFixture();
    ~CommandsFixture() override;

    /// The chat lines that `line`, sent from the chat screen, leads to. It has to be one that the game doesn't see.
    static std::vector<std::string> run(const std::string& line);
    static std::vector<std::string> takeChat();
    /// Sent packets: "chat PLAYER: TEXT", or "command TEXT by PLAYER ID".
    std::vector<std::string> takeSent() { return std::exchange(sender.sent, {}); }
    static std::string takeClipboard();

    /// Saves everything and loads it again, as a start of the client does.
    static void restart();
    /// What is stored under the client's folder, as paths from there.
    [[nodiscard]] std::vector<std::string> files() const;

    struct StandInClient final : GameClient {
        LocalPlayer* getLocalPlayer() override { return localPlayer; }
        GameOptions* getOptions() override { return nullptr; }
        User* getUser() override { return user; }
        void grabMouse() override {}
        void releaseMouse() override {}
        LocalPlayer* localPlayer{};
        User* user{};
    };
    struct StandInMain final : GameMain {
        bool isStarting() override { return false; }
        std::map<std::int32_t, GameClient*>& clients() override { return none; }
        std::map<std::int32_t, GameClient*> none;
    };
    struct StandInPlayer final : LocalPlayer {
        void onPlayerEvent() override {}
        bool attack(Actor* /*target*/, const std::int32_t* /*flags*/) override { return false; }
        void update(void* /*context*/) override {}
    };
    struct StandInGui final : GameGui {};
    struct StandInSender final : PacketSender {
        void send(Packet* packet) override;
        std::vector<std::string> sent;
    };
    struct StandInLevel final : Level {};
    struct StandInDimension final : Dimension {};
    struct StandInScreen final : ScreenView {};

    TempFolder folder;
    StandInClient game;
    StandInMain gameMain;
    StandInGui gui;
    StandInPlayer player;
    StandInSender sender;
    ServerConnection connection;
    StandInLevel level;
    StandInDimension dimension;
    User user{"Steve"};
};

} // namespace velmor::test
