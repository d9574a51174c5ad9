#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmor {

class GameClient;
struct KeyMapping;

/// The keys of an action such as "key.sprint" in the game's present input mode; null if the game knows none.
[[nodiscard]] const KeyMapping* keyMapping(GameClient& gameClient, const std::string& action);

/// The one key of a mapping that counts. None for a null mapping, and for one without a key, which the game itself must
/// never be asked about.
[[nodiscard]] std::optional<std::int32_t> firstKey(const KeyMapping* mapping);
[[nodiscard]] bool mappingIs(const KeyMapping* mapping, std::int32_t key);

} // namespace velmor
