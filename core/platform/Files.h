#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

/// Whole files of the client's folder, opened as core/platform/OpenFile.h opens them. No failure throws.
namespace velmor {

/// What `file` holds. None, with the reason in `failure`, if it can't be read; std::errc::file_too_large stands for
/// more than `mostBytes`.
[[nodiscard]] std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t mostBytes,
                                                       std::error_code& failure);

/// Puts `contents` in the place of `file`, or of the file that it leads to as a symbolic link. Whoever opens it, after
/// a crash or a power cut too, finds the old contents or the new ones, whole. False, with the old ones still there, if
/// that can't be done.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view contents);

/// Where a chain of symbolic links leads that begins at `file`; `file` if that is none. There need not be a file. None
/// if the chain is endless or ends in something that is no regular file: those aren't ours to replace.
[[nodiscard]] std::optional<std::filesystem::path> followLinks(std::filesystem::path file);

} // namespace velmor
