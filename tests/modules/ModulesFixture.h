#pragma once

#include "core/Client.h"
#include "core/ClientPaths.h"
#include "core/Hashing.h"
#include "core/Log.h"
#include "core/Notification.h"
#include "core/host/Actor.h"
#include "core/host/Game.h"
#include "core/host/GameGui.h"
#include "core/host/Network.h"
#include "core/signatures/SignatureRegistry.h"
#include "modules/Module.h"
#include "modules/ModuleManager.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace velmor {
namespace test {

/// A module that tells what happens to it.
class RecordingModule : public Module {
public:
    RecordingModule(std::string name, std::int32_t key) : Module(key, 0, "Records"), name(std::move(name)) {}

    std::string getName() const override { return name; }
    void onEnable() override { switches += '+'; }
    void onDisable() override { switches += '-'; }

    std::string name;
    /// A plus for each onEnable(), a minus for each onDisable().
    std::string switches;
};

/// In the role of the menu, under its id.
class ClickGuiMod final : public RecordingModule {
public:
    static constexpr std::string_view className = "ClickGuiMod";
    ClickGuiMod() : RecordingModule("ClickGui", 76) {}
    bool isListed() const override { return false; }
};

class Notifications final : public RecordingModule {
public:
    static constexpr std::string_view className = "Notifications";
    Notifications() : RecordingModule("Notifications", 0) {}
};

} // namespace test

/// A game of a few objects, with a chat that is written down, and the client's folder in a folder of the test's own.
class ModulesFixture : public testing::Test {
protected:
    ModulesFixture() {
        ::setenv("LOCALAPPDATA", (folder / "Local").c_str(), 1);

        constexpr std::uint64_t showLine = fnv1a64("displayClientMessage");
        SignatureRegistry::instance().add(showLine, {fixedCell(0)});
        const auto signature = SignatureRegistry::instance().get(showLine);
        signature->address = reinterpret_cast<std::byte*>(&showInChat);
        signature->resolved = true;

        ClientPaths::ensureDirectories();
        startLog((ClientPaths::root() / "logs.txt").string());
        game.gui = &gui;
        game.packetSender = &sender;
        sender.connection = &connection;
        client.gameClient = &game;
    }

    ~ModulesFixture() override {
        moduleManager().removeAll();
        moduleManager().releaseRetired();
        stopLog();
        client.gameClient = nullptr;
        chat.clear();
    }

    void enterWorld() { game.localPlayer = &player; }

    static std::string log() { return test::readFile(ClientPaths::root() / "logs.txt"); }

    static std::vector<std::string> takeChat() { return std::exchange(chat, {}); }
    static std::vector<std::string> takeNotifications() {
        std::vector<std::string> texts;
        for (const auto& card : std::exchange(client.notifications, {})) {
            texts.push_back(card->title + ":" + card->message);
        }
        return texts;
    }

    struct StandInClient final : GameClient {
        LocalPlayer* getLocalPlayer() override { return localPlayer; }
        GameOptions* getOptions() override { return nullptr; }
        User* getUser() override { return nullptr; }
        void grabMouse() override {}
        void releaseMouse() override {}
        LocalPlayer* localPlayer{};
    };
    struct StandInPlayer final : LocalPlayer {
        void onPlayerEvent() override {}
        bool attack(Actor* /*target*/, const std::int32_t* /*flags*/) override { return false; }
        void update(void* /*context*/) override {}
    };
    struct StandInGui final : GameGui {};
    struct StandInSender final : PacketSender {
        void send(Packet* /*packet*/) override {}
    };

    test::TempFolder folder;
    StandInClient game;
    StandInGui gui;
    StandInPlayer player;
    StandInSender sender;
    ServerConnection connection;

private:
    static void showInChat(GameGui* /*gui*/, const std::string* text) { chat.push_back(*text); }
    static inline std::vector<std::string> chat;
};

} // namespace velmor
