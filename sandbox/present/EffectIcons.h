#pragma once

#include "sandbox/present/Image.h"

#include <optional>
#include <string_view>

namespace sandbox {

/// The icon of a status effect by its picture's name, such as "haste_effect". Nullopt for any other name.
[[nodiscard]] std::optional<Image> effectIcon(std::string_view name);

} // namespace sandbox
