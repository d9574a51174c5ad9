#include "core/lifecycle/Eject.h"

#include "commands/CommandManager.h"
#include "core/Client.h"
#include "core/Log.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/detours/DetourGroups.h"
#include "core/detours/InstallHooks.h"
#include "core/hooks/DetourGuard.h"
#include "core/host/Game.h"
#include "core/host/GameChat.h"
#include "core/platform/LoadedCode.h"
#include "modules/ConfigManager.h"
#include "modules/FindModule.h"
#include "modules/ModuleManager.h"
#include "modules/hud/Tablist.h"

#include <exception>

namespace velmor {

namespace {

/// Whatever a step meets, the next one has to come: the library goes in the end, and the hooks have to be off by then.
template <typename Step>
void attempt(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        logLine(scrambled<"A step of the eject failed: ">() + error.what());
    }
}

void sayGoodbye() {
    const bool inWorld = readLocalPlayer() != nullptr;
    if (inWorld && !readRelaxed(client.silentEject) && client.gameClient->gui != nullptr) {
        displayClientMessage(*client.gameClient->gui, "§cEjected!");
    }
}

} // namespace

void eject() {
    // The game's thread is in our code here as it is in a detour.
    const DetourGuard guard;
    attempt([] {
        // Without modules there is nothing to store, and the file would lose what it has of them.
        if (moduleManager().isInitialized()) {
            configManager().save(readRelaxed(client.silentEject) ? SaveNotice::None : SaveNotice::Chat);
        }
    });
    attempt([] {
        // It is seldom on by now, so that nothing switches it off.
        if (Tablist* const tablist = findModule<Tablist>()) {
            tablist->forgetHeads();
        }
    });
    attempt([] { moduleManager().removeAll(); });
    attempt([] { commandManager().clear(); });
    attempt(disableAllHooks);
    logLine(scrambled<"The hooks are removed">());
    attempt(hookLibraryUninit);
    attempt(sayGoodbye);
}

void leaveCode() {
    waitUntilHooksUnused(ownLibraryCode());
    clearPacketHooks();
    moduleManager().releaseRetired();
}

} // namespace velmor
