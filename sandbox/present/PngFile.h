#pragma once

#include "sandbox/present/Image.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace sandbox {

/// The longest edge of a picture that is read or written, in pixels.
inline constexpr int maxPictureEdge = 4096;

/// Nullopt if the file is missing, is not a PNG, is broken or too large.
[[nodiscard]] std::optional<Image> readPng(const std::filesystem::path& path);

/// The same for a file that is in memory.
[[nodiscard]] std::optional<Image> decodePng(std::span<const std::uint8_t> file);

/// Writes the colours without the alpha. On failure `error` says why and no half-written file is left.
[[nodiscard]] bool writePng(const std::filesystem::path& path, const Image& image, std::string& error);

} // namespace sandbox
