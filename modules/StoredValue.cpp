#include "modules/StoredValue.h"

#include "modules/Module.h"

#include <nlohmann/json.hpp>

namespace velmor {

const nlohmann::json* findStored(const nlohmann::json& config, const Module& module, const char* key) {
    const auto own = config.find(module.getDisplayName());
    if (own == config.end()) {
        return nullptr;
    }
    const auto value = own->find(key);
    return value == own->end() || value->is_null() ? nullptr : &*value;
}

} // namespace velmor
