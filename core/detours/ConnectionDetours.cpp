#include "core/detours/ConnectionDetours.h"

#include "core/detours/GameHook.h"
#include "core/host/GameFunctions.h"
#include "modules/ModuleManager.h"
#include "modules/ServerBlocks.h"

namespace velmor {

void detourConnect(void* network, void* session, void* request, void* options, const std::string* address) {
    refreshServerBlocks();
    if (address != nullptr) {
        moduleManager().disableBlocked(*address);
    }
    trampoline<game::connectToServer>()(network, session, request, options, address);
}

} // namespace velmor
