#include "tests/commands/CommandsFixture.h"

#include "commands/CommandManager.h"
#include "commands/client/RegisterCommands.h"
#include "core/CurrentScreen.h"
#include "modules/CommandPrefix.h"
#include "modules/ConfigManager.h"
#include "modules/ModuleManager.h"
#include "modules/gameplay/chat/Nick.h"
#include "modules/gameplay/input/TextHotkey.h"
#include "modules/gameplay/world/BlockOverlay.h"
#include "modules/gameplay/world/Waypoints.h"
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

std::string clipboard;

void makePacket(std::shared_ptr<Packet>* result, std::int32_t id) {
    if (id == TextPacket::id) {
        *result = std::make_shared<Text>();
    } else if (id == CommandRequestPacket::id) {
        *result = std::make_shared<CommandRequest>();
    }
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
    platformServices.setClipboardText = [](const char* text, size_t length) { clipboard.assign(text, length); };
    offerGameFunction("createPacket", &makePacket);
    ClientPaths::ensureDirectory(ClientPaths::crosshair());
    ClientPaths::ensureDirectory(ClientPaths::blockOverlay());
    game.game.player = &game.player;
    game.game.user = &game.user;

    moduleManager().initModules(registerModules);
    configManager().load("default", {.create = true, .skipSave = true, .reset = true});
    commandManager().init(registerCommands);
    takeChat();
}

CommandsFixture::~CommandsFixture() {
    commandManager().clear();
    client.ejectRequested = client.silentEject = false;
    currentScreen = {};
    commandPrefix = '.';
}

std::vector<std::string> CommandsFixture::run(const std::string& line) {
    EXPECT_TRUE(commandManager().submit(line)) << line;
    return takeChat();
}

std::string CommandsFixture::takeClipboard() {
    return std::exchange(clipboard, {});
}

void CommandsFixture::restart() {
    configManager().save();
    configManager().load(configManager().name());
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

} // namespace velmor::test
