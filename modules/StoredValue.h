#pragma once

#include <nlohmann/json_fwd.hpp>

namespace velmor {

/// What `stored`, the object of a module in the config, has under `key`. Null if there is nothing, or a JSON null, and
/// if `stored` is no object.
[[nodiscard]] const nlohmann::json* findStored(const nlohmann::json& stored, const char* key);

} // namespace velmor
