#pragma once

#include <array>
#include <string_view>

namespace velmor {

/// The game's fonts in the order of their index: 3 is the smooth one, 6 the pixel one.
inline constexpr std::array<std::string_view, 10> fontNames{
    "MinecraftTenEmoticon", "MinecraftTen", "DefaultFont",   "SmoothFontLatin", "RuneFont",
    "SmoothSmall",          "UIFont",       "OldSmoothFont", "UnicodeFont",     "SmoothWithEmoticons"};

} // namespace velmor
