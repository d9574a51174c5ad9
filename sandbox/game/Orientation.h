#pragma once

#include "core/host/Actor.h"
#include "core/host/World.h"

namespace sandbox {

/// The quaternion of a camera that looks that way, and the way that one looks; of a camera that never leans.
[[nodiscard]] velmor::Quaternion orientationOf(velmor::Rotation look);
[[nodiscard]] velmor::Rotation lookOf(const velmor::Quaternion& orientation);

} // namespace sandbox
