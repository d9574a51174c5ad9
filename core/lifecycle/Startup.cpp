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
#include "hive/HiveSession.h"
#include "modules/ConfigManager.h"
#include "modules/FindModule.h"
#include "modules/KeyNames.h"
#include "modules/ModuleManager.h"
#include "modules/ServerBlocks.h"
#include "ui/menu/ClickGuiMod.h"

#include <chrono>
#include <exception>
#include <optional>
#include <string>

namespace velmor {
namespace {

using namespace std::chrono_literals;

// The game that this build's patterns were made for.
constexpr int builtForMinor = 21;
constexpr int builtForBuildThousands = 4;

void openLog() {
    // Ahead of the other folders, so that it can tell which of them can't be made.
    ClientPaths::ensureDirectory(ClientPaths::root());
    startLog((ClientPaths::root() / "logs.txt").string());
    ClientPaths::ensureDirectories();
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

/// The process ends, or somebody wants the client to go before it has come up.
bool isLeaving() {
    return !readRelaxed(clientRunning) || readRelaxed(client.ejectRequested);
}

/// Fills the record as soon as all that the client can't be without is there. Until then it tells what isn't.
std::optional<std::string> attachToGame() {
    GameRoot** const root = game::gameAppPointer();
    if (root == nullptr) {
        return scrambled<"its root can't be found">();
    }
    client.gameRoot = readRelaxed(*root);
    client.gameApp = client.gameRoot == nullptr ? nullptr : client.gameRoot->app;
    client.gameMain = client.gameApp == nullptr ? nullptr : client.gameApp->main;
    if (client.gameMain == nullptr) {
        return scrambled<"it has no root yet">();
    }
    if (client.gameMain->isStarting()) {
        return scrambled<"it is starting">();
    }
    const auto& clients = client.gameMain->clients();
    const auto first = clients.find(0);
    client.gameClient = first == clients.end() ? nullptr : first->second;
    return client.gameClient == nullptr ? std::optional(scrambled<"it has no client yet">()) : std::nullopt;
}

/// False if the client is to leave before that.
bool awaitGame() {
    std::string told;
    while (!isLeaving()) {
        const std::optional<std::string> missing = attachToGame();
        if (!missing) {
            return true;
        }
        if (*missing != told) {
            told = *missing;
            logLine(scrambled<"Waiting for the game: ">() + told);
        }
        sleepFor(5ms);
    }
    return false;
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
    const ClickGuiMod* const clickGui = findModule<ClickGuiMod>();
    if (clickGui != nullptr && clickGui->injectNotification) {
        const std::string key(keyName(clickGui->getKey()));
        client.notify("Notification", "Injected Velmor! Press " + key + " ingame to open the ClickGUI", true)
            ->setDuration(5.0F);
    }
}

/// Everything up to the threads of a client that lives. False if it is to leave before it has come up.
bool prepare() {
    openLog();
    fetchAssets(contentServer());
    logVersions();
    findGameFunctions();
    hookLibraryInit();
    if (!awaitGame()) {
        return false;
    }
    // Hooks that aren't there yet are waited for below.
    if (!startHookThread() || !startWatchThread()) {
        logLine(scrambled<"The system has no thread left for the client">());
        return false;
    }
    return true;
}

void bringUp() {
    buildCommandsAndModules();
    awaitHooks();
    if (!readRelaxed(clientRunning)) {
        return; // the process ends, or the client is to leave already
    }
    enableAllHooks();
    writeRelaxed(inputReady, true);
    logLine(scrambled<"Velmor is running">());
    if (!startFpsThread()) {
        logLine(scrambled<"The system has no thread left for the client">());
        askToEject(true);
        return;
    }
    announceStart();
    hiveSession().onClientStarted();
}

/// False if `step` failed, which is logged, or gave false.
template <typename Step>
bool succeeds(Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        logLine(scrambled<"The client can't start: ">() + error.what());
        return false;
    }
}

} // namespace

void startClient() {
    if (!succeeds(prepare)) {
        leaveGame();
        return;
    }
    // From here on the watch thread is there to take the client out.
    const bool up = succeeds([] {
        bringUp();
        return true;
    });
    if (!up) {
        askToEject(true);
    }
}

} // namespace velmor
