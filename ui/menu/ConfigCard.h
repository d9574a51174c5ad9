#pragma once

#include "core/host/Geometry.h"

#include <cstdint>
#include <string>

/// The cards of the config manager page, as far as they are on the page. Into the batch of triangles that is open.
namespace velmor {

enum class ConfigCardClick : std::uint8_t { None, Load, Save, Remove };

/// The card of the config `name`; tells what was clicked on it. `isCurrent`: it stays lit and can't be removed.
[[nodiscard]] ConfigCardClick drawConfigCard(const RectF& card, const std::string& name, bool isCurrent);
/// The card with the plus; tells whether it was clicked.
[[nodiscard]] bool drawNewConfigCard(const RectF& card);

} // namespace velmor
