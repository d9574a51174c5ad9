#pragma once

#include "core/host/Geometry.h"

namespace sandbox {

/// How the game draws one of its texts.
struct LabelStyle {
    velmor::Color color{1, 1, 1, 1};
    float scale{1};
    bool shadow{};
};

} // namespace sandbox
