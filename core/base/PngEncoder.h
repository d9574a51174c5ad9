#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmor {

/// Appends a PNG file to `out`, without compression, which is quick and needs no library. `pixels` are rows from the
/// top, four bytes a pixel (red, green, blue, alpha) or three without alpha.
///
/// False, with `out` as it was, for a picture that can't be written so: without pixels, with another number of bytes
/// than its size says, of rows longer than 65534 bytes, or of 2 GB and more.
[[nodiscard]] bool encodePng(std::vector<std::uint8_t>& out, std::uint32_t width, std::uint32_t height,
                             std::span<const std::uint8_t> pixels, bool hasAlpha);

} // namespace velmor
