#include "modules/StoredValue.h"

#include <nlohmann/json.hpp>

namespace velmor {

const nlohmann::json* findStored(const nlohmann::json& stored, const char* key) {
    const auto value = stored.find(key);
    return value == stored.end() || value->is_null() ? nullptr : &*value;
}

} // namespace velmor
