#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace sandbox {

/// On one line; bytes that are not UTF-8 are replaced.
template <typename AnyJson>
[[nodiscard]] std::string print(const AnyJson& value) {
    return value.dump(-1, ' ', false, AnyJson::error_handler_t::replace);
}

} // namespace sandbox
