#pragma once

#include "core/host/Items.h"

namespace sandbox {

/// Null for a number that no status effect has; the first one is 1.
[[nodiscard]] const velmor::MobEffect* findMobEffect(std::int32_t id);

} // namespace sandbox
