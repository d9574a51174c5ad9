#include "core/lifecycle/Startup.h"

#include "commands/CommandManager.h"
#include "commands/client/RegisterCommands.h"
#include "core/Assets.h"
#include "core/Client.h"
#include "core/ClientPaths.h"
#include "core/ContentServer.h"
#include "core/Log.h"
#include "core/Notification.h"
#include "core/StatusFiles.h"
#include "core/SystemHelpers.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/detours/InstallHooks.h"
#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/RegisterSignatures.h"
#include "core/lifecycle/ClientThreads.h"
#include "core/lifecycle/RegisterModules.h"
#include "core/platform/Clock.h"
#include "core/signatures/SignatureRegistry.h"
#include "modules/ConfigManager.h"
#include "modules/KeyNames.h"
#include "modules/ModuleManager.h"
#include "modules/ServerBlocks.h"
#include "ui/menu/ClickGuiMod.h"

#include <chrono>
#include <filesystem>
#include <future>

namespace velmor {
namespace {

using namespace std::chrono_literals;

// The game that this build's patterns were made for.
constexpr int builtForMinor = 21;
constexpr int builtForBuildThousands = 4;

void openLog() {
    ClientPaths::ensureDirectories();
    startLog((ClientPaths::root() / "logs.txt").string());
    prepareStatusFiles();
}

void logVersions() {
    logLine(scrambled<"Velmor is starting">());
    logLine(scrambled<"Game version: ">() + gameVersionString());
    logLine(scrambled<"Made for game version: 1.21.4x">());
    if (!isGameVersion(builtForMinor, builtForBuildThousands)) {
        logLine(scrambled<"Warning: this is another version of the game, and what has changed in it will not work">());
    }
}

void findGameFunctions() {
    registerSignatures();
    SignatureRegistry::instance().resolveAll();
}

void attachToGame() {
    GameRoot** const root = game::gameAppPointer();
    client.gameRoot = root == nullptr ? nullptr : *root;
    client.gameApp = client.gameRoot == nullptr ? nullptr : client.gameRoot->app;
    client.gameMain = client.gameApp == nullptr ? nullptr : client.gameApp->main;
    client.gameClient = client.gameMain == nullptr ? nullptr : client.gameMain->clients()[0];
}

/// False if the process ends before that.
bool awaitGameStart() {
    while (readRelaxed(clientRunning) && client.gameMain != nullptr && client.gameMain->isStarting()) {
        sleepFor(5ms);
    }
    return readRelaxed(clientRunning);
}

void buildCommandsAndModules() {
    commandManager().init(registerCommands);
    logLine(scrambled<"The modules are next">());
    moduleManager().initModules(registerModules);
    logLine(scrambled<"The configuration is next">());
    configManager().init();
    logLine(scrambled<"The block list is next">());
    refreshServerBlocks();
    moduleManager().disableBlocked("");
}

void announceStart() {
    const std::shared_ptr<ClickGuiMod> clickGui = moduleManager().getModule<ClickGuiMod>();
    if (clickGui != nullptr && clickGui->injectNotification) {
        const std::string key(keyName(clickGui->getKey()));
        client.notify("Notification", "Injected Velmor! Press " + key + " ingame to open the ClickGUI", true)
            ->setDuration(5.0F);
    }
}

void runStartup() {
    openLog();
    fetchAssets(contentServer());
    logVersions();
    findGameFunctions();
    hookLibraryInit();
    attachToGame();
    if (!awaitGameStart()) {
        return;
    }
    std::future<void> hooks = std::async(std::launch::async, installHooks);
    startWatchThread();
    buildCommandsAndModules();
    hooks.wait();
    if (!readRelaxed(clientRunning)) {
        return; // the process ends, or the client is to leave already
    }
    enableAllHooks();
    writeRelaxed(inputReady, true);
    logLine(scrambled<"Velmor is running">());
    startFpsThread();
    announceStart();
}

} // namespace

void startClient() {
    try {
        runStartup();
    } catch (const std::filesystem::filesystem_error&) {
        // Without its folders the client is of no use, and there is no log yet to say so.
        leaveGame();
    }
}

} // namespace velmor
