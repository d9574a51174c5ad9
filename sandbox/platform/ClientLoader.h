#pragma once

#include <string>

/// Brings a library into the running process, as a player's loader would, and knows nothing else of it.
namespace sandbox::loader {

/// The reason if it can't be loaded, otherwise an empty text. The library keeps itself loaded until it leaves.
[[nodiscard]] std::string load(const std::string& path);
/// Whether code of `path` is in the process.
[[nodiscard]] bool isLoaded(const std::string& path);

} // namespace sandbox::loader
