#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Files that are named by others (players, configs, packs) and have to stay in their folder. Nothing here throws.
namespace velmor {

/// Whether `name` is that of a file directly in a folder: no path, no way out of it, nothing that only some systems
/// take.
[[nodiscard]] bool isFileName(const std::string& name);

/// The regular file `name` in `folder`; none if there is no such file, and for a name that isn't one.
[[nodiscard]] std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder,
                                                            const std::string& name);

/// The names of the regular files in `folder` with one of the endings, sorted. Empty if the folder can't be read.
[[nodiscard]] std::vector<std::string> listFiles(const std::filesystem::path& folder,
                                                 std::span<const std::string_view> endings);

/// Compared byte for byte.
[[nodiscard]] bool hasEnding(std::string_view name, std::span<const std::string_view> endings);

} // namespace velmor
