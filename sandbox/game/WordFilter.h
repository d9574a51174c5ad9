#pragma once

#include <string>

namespace sandbox {

/// The text with asterisks for the letters of words that not everybody likes to read.
[[nodiscard]] std::string masked(std::string text);

} // namespace sandbox
