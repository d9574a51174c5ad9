#pragma once

#include "sandbox/present/Image.h"

#include <string_view>

namespace sandbox {

/// Edge of an icon, in pixels.
inline constexpr int iconEdge = 16;

/// The icon of an item, drawn from its name: `diamond_sword`, `iron_helmet`, `stone`, ... A namespace in front of the
/// name does not count. Any name gives an icon.
[[nodiscard]] Image itemIcon(std::string_view name);

} // namespace sandbox
