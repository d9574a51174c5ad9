#pragma once

#include <nlohmann/json_fwd.hpp>

namespace velmor {

class Module;

/// What `config`, the whole document, holds for `module` under `key`; for what a module stores beside its settings.
/// Null if there is nothing, or a JSON null.
[[nodiscard]] const nlohmann::json* findStored(const nlohmann::json& config, const Module& module, const char* key);

} // namespace velmor
