#include "modules/ServerBlocks.h"

#include "core/BlockList.h"
#include "core/ContentServer.h"
#include "modules/Module.h"
#include "modules/ModuleManager.h"

namespace velmor {

void refreshServerBlocks() {
    for (const ServerBlock& block : fetchServerBlocks(contentServer())) {
        for (const std::string& name : block.modules) {
            if (const std::shared_ptr<Module> module = moduleManager().getModuleByName(name)) {
                module->addBlockedServer(block.server);
            }
        }
    }
}

} // namespace velmor
