#pragma once

#include <filesystem>
#include <string_view>

namespace velmor {

/// Puts `contents` in the place of `file`. Whoever opens it, after a crash or a power cut too, finds the old contents
/// or the new ones, whole. False, with the old ones still there, if that can't be done.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace velmor
