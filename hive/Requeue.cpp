#include "hive/Requeue.h"

#include "core/platform/LoadedCode.h"
#include "hive/HiveSession.h"
#include "hive/HiveUtilsMod.h"
#include "modules/FindModule.h"

namespace velmor {

Requeue::Requeue() : Module(0, 3, "Requeues once, uses settings from HiveUtils") {}

void Requeue::onEnable() {
    HiveUtilsMod* const queue = findModule<HiveUtilsMod>();
    // Only the game's threads may send, and what a config says at the start is no wish of this moment.
    if (queue != nullptr && !isLibraryThread()) {
        queue->requeue(!hiveSession().currentGameCode().empty());
    }
    setEnabled(false);
}

} // namespace velmor
