#pragma once

#include <array>
#include <string_view>

namespace velmor {

/// How the names of the pictures end that the game can read.
inline constexpr std::array<std::string_view, 4> imageEndings{".png", ".jpg", ".jpeg", ".tga"};
inline constexpr const char* imageFormatError = "{}Image format not supported! Use PNG, JPG/JPEG or TGA!";

} // namespace velmor
