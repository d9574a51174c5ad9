#pragma once

#include <string>
#include <string_view>

/// A web service's statistics of a few players, who were never anywhere.
namespace sandbox {

/// The JSON document at a path such as /statistics/all/sky/Alex, where the player's name is percent-encoded and in any
/// case; empty if there is none.
[[nodiscard]] std::string playerStatistics(std::string_view path);

} // namespace sandbox
