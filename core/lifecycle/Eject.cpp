#include "core/lifecycle/Eject.h"

#include "commands/CommandManager.h"
#include "core/Client.h"
#include "core/Log.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/detours/InstallHooks.h"
#include "core/detours/PacketDetours.h"
#include "core/hooks/DetourGuard.h"
#include "core/host/Game.h"
#include "core/host/GameChat.h"
#include "core/platform/LoadedCode.h"
#include "modules/ConfigManager.h"
#include "modules/ModuleManager.h"

namespace velmor {

void eject() {
    // The game's thread is in our code here as it is in a detour.
    const DetourGuard guard;
    configManager().save();
    moduleManager().removeAll();
    commandManager().clear();
    disableAllHooks();
    logLine(scrambled<"The hooks are removed">());
    hookLibraryUninit();
    const bool inWorld = readLocalPlayer() != nullptr;
    if (inWorld && !readRelaxed(client.silentEject) && client.gameClient->gui != nullptr) {
        displayClientMessage(*client.gameClient->gui, "§cEjected!");
    }
}

void leaveCode() {
    waitUntilHooksUnused(ownLibraryCode());
    clearPacketHooks();
    moduleManager().releaseRetired();
}

} // namespace velmor
