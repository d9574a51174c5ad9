#pragma once

#include <string>

namespace velmor {

/// The name that the pack in the folder `path` has in its language file for `languageCode`, such as "en_US", or in the
/// English one; "pack.name" if there is none, whatever lies in that folder in its place. Reads files: not for a thread
/// that draws. Throws std::bad_alloc alone.
[[nodiscard]] std::string readPackName(const std::string& path, const std::string& languageCode);

/// What a pack's manifest has for a name that stands in its language files.
inline constexpr const char* translatedPackName = "pack.name";

} // namespace velmor
