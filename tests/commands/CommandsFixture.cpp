#include "tests/commands/CommandsFixture.h"

#include "commands/CommandManager.h"
#include "commands/client/RegisterCommands.h"
#include "core/Client.h"
#include "core/CurrentScreen.h"
#include "core/Hashing.h"
#include "core/host/Packets.h"
#include "core/signatures/SignatureRegistry.h"
#include "hive/DodgeList.h"
#include "modules/CommandPrefix.h"
#include "modules/ConfigManager.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/BlockOverlay.h"
#include "modules/gameplay/Nick.h"
#include "modules/gameplay/TextHotkey.h"
#include "modules/gameplay/Waypoints.h"
#include "modules/media/CustomCrosshair.h"
#include "modules/media/CustomHitSound.h"
#include "tests/support/TestHost.h"

#include <algorithm>
#include <utility>

PlatformServices platformServices{};

namespace velmor::test {
namespace {

struct Text final : TextPacket {
    std::int32_t getId() const override { return id; }
};
struct CommandRequest final : CommandRequestPacket {
    std::int32_t getId() const override { return id; }
};

std::vector<std::string> chat;
std::string clipboard;

void showInChat(GameGui* /*gui*/, const std::string* text) {
    chat.push_back(*text);
}

void makePacket(std::shared_ptr<Packet>* result, std::int32_t id) {
    if (id == TextPacket::id) {
        *result = std::make_shared<Text>();
    } else if (id == CommandRequestPacket::id) {
        *result = std::make_shared<CommandRequest>();
    }
}

template <typename Function>
void offer(std::string_view name, Function* function) {
    SignatureRegistry::instance().add(fnv1a64(name), {fixedCell(0)});
    const auto signature = SignatureRegistry::instance().get(fnv1a64(name));
    signature->address = reinterpret_cast<std::byte*>(function);
    signature->resolved = true;
}

void registerModules(ModuleManager& manager) {
    manager.addModule<AutoSprint>();
    manager.addModule<Zoom>();
    manager.addModule<BlockOverlay>();
    manager.addModule<CustomCrosshair>();
    manager.addModule<CustomHitSound>();
    manager.addModule<Nick>();
    manager.addModule<TextHotkey>();
    manager.addModule<Waypoints>();
}

} // namespace

CommandsFixture::CommandsFixture() {
    ::setenv("LOCALAPPDATA", (folder / "Local").c_str(), 1);
    platformServices.setClipboardText = [](const char* text, size_t length) { clipboard.assign(text, length); };
    offer("displayClientMessage", &showInChat);
    offer("createPacket", &makePacket);
    ClientPaths::ensureDirectories();
    ClientPaths::ensureDirectory(ClientPaths::crosshair());
    ClientPaths::ensureDirectory(ClientPaths::blockOverlay());

    game.gui = &gui;
    game.packetSender = &sender;
    game.localPlayer = &player;
    game.user = &user;
    sender.connection = &connection;
    player.nameTag = "Steve";
    player.level = &level;
    player.dimension = &dimension;
    client.gameClient = &game;
    client.gameMain = &gameMain;

    moduleManager().initModules(registerModules);
    configManager().load("default", true, true, true);
    dodgeList().load();
    commandManager().init(registerCommands);
    takeChat();
}

CommandsFixture::~CommandsFixture() {
    commandManager().clear();
    moduleManager().removeAll();
    moduleManager().releaseRetired();
    client.gameClient = nullptr;
    client.gameMain = nullptr;
    client.currentScreenView = nullptr;
    client.ejectRequested = client.silentEject = false;
    currentScreen = {};
    commandPrefix = '.';
    takeChat();
}

std::vector<std::string> CommandsFixture::run(const std::string& line) {
    EXPECT_TRUE(commandManager().submit(line)) << line;
    return takeChat();
}

std::vector<std::string> CommandsFixture::takeChat() {
    return std::exchange(chat, {});
}

std::string CommandsFixture::takeClipboard() {
    return std::exchange(clipboard, {});
}

void CommandsFixture::restart() {
    configManager().save();
    configManager().load(configManager().name(), false, false, false);
    takeChat();
}

std::vector<std::string> CommandsFixture::files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().lexically_relative(ClientPaths::root()).string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void CommandsFixture::StandInSender::send(Packet* packet) {
    if (const auto* const text = dynamic_cast<Text*>(packet)) {
        sent.push_back((text->type == textType::chat ? "chat " : "? ") + text->sourceName + ": " + text->message);
    } else if (const auto* const request = dynamic_cast<CommandRequest*>(packet)) {
        sent.push_back("command " + request->command + " by " + std::to_string(request->origin.playerId));
    }
}

} // namespace velmor::test
