#pragma once

#include "core/host/Geometry.h"
#include "sandbox/world/World.h"

#include <optional>

namespace sandbox {

/// What a map shows of a column: the colour of its topmost block, lighter where the land rises from the north and
/// darker where it falls. Nothing for a column of air.
[[nodiscard]] std::optional<velmor::Color> mapColor(const World& world, int x, int z);

} // namespace sandbox
