#pragma once

#include "core/host/Geometry.h"

namespace sandbox {

/// What an enchanted item gleams in by default.
inline constexpr velmor::Color enchantment{0.38F, 0.19F, 0.608F, 1};

/// The colour of the gleam, as bright as it is drawn.
[[nodiscard]] velmor::Color glintLight();

} // namespace sandbox
