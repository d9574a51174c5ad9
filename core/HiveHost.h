#pragma once

#include <string>

namespace velmor {

/// The host name of TheHive's server, as the address of a connection has it.
[[nodiscard]] const std::string& hiveHost();

} // namespace velmor
