#include "core/host/KeyMappingAccess.h"

#include "core/host/Game.h"
#include "core/host/GameFunctions.h"
#include "core/host/GameOptions.h"

namespace velmor {

const KeyMapping* keyMapping(GameClient& gameClient, const std::string& action) {
    GameOptions* const options = gameClient.getOptions();
    return options == nullptr ? nullptr : game::findKeyMapping(options, gameClient.inputMode, &action);
}

std::optional<std::int32_t> firstKey(const KeyMapping* mapping) {
    return mapping == nullptr || mapping->keys.empty() ? std::nullopt : std::optional(mapping->keys.front());
}

bool mappingIs(const KeyMapping* mapping, std::int32_t key) {
    return firstKey(mapping) == key;
}

} // namespace velmor
