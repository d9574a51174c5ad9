#pragma once

#include "sandbox/present/Image.h"

#include <optional>
#include <string_view>

namespace sandbox {

/// The pictures that the game draws with its own code, by name: `blocks` (the terrain's, see BlockTextures.h),
/// `item:NAME` (see ItemIcons.h) and whatever begins with `textures/`. Nullopt for any other name.
[[nodiscard]] std::optional<Image> builtInTexture(std::string_view name);

} // namespace sandbox
