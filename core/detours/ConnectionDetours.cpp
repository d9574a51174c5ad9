#include "core/detours/DetourGroups.h"

#include "core/detours/GameHook.h"
#include "core/host/GameFunctions.h"
#include "hive/HiveSession.h"
#include "modules/ModuleManager.h"
#include "modules/ServerBlocks.h"

namespace velmor {
namespace {

/// The game is about to connect to the server at `address`; there is no world of it yet. Waits for the content server,
/// if there is one, and switches off what the server doesn't want.
void detourConnect(void* network, void* session, void* request, void* options, const std::string* address) {
    // From a world to the next there may be no frame without a player.
    hiveSession().onDetectionFrame();
    refreshServerBlocks();
    if (address != nullptr) {
        moduleManager().disableBlocked(*address);
    }
    trampoline<game::connectToServer>()(network, session, request, options, address);
}

} // namespace

void installConnectionDetours() {
    installHook<game::connectToServer, detourConnect>();
}

} // namespace velmor
