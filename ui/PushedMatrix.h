#pragma once

#include "core/host/Geometry.h"

namespace velmor {

/// While the object lives, everything on the screen is scaled about the origin and then moved by `offset`, on top of
/// what was in force before. Text counts when it is flushed, not when it is queued. Render thread, within a pass (see
/// RenderFrame.h).
class PushedMatrix {
public:
    PushedMatrix(float scale, Vec2 offset);
    ~PushedMatrix();
    PushedMatrix(const PushedMatrix&) = delete;
    PushedMatrix& operator=(const PushedMatrix&) = delete;
};

} // namespace velmor
