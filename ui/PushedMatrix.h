#pragma once

#include "core/host/Geometry.h"

namespace velmor {

/// What is in force. Render thread, within a pass (see RenderFrame.h).
[[nodiscard]] const Matrix4& currentMatrix();

/// While the object lives, everything on the screen is drawn by another matrix, on top of what was in force before.
/// Text counts when it is flushed, not when it is queued. Render thread, within a pass (see RenderFrame.h).
class PushedMatrix {
public:
    /// `matrix` takes the place of what was in force, which it is made from by core/host/MatrixMath.h.
    explicit PushedMatrix(const Matrix4& matrix);
    /// Scales about the origin and then moves by `offset`.
    PushedMatrix(float scale, Vec2 offset);
    /// Turns about the origin, with the clock, and then moves it to `origin`.
    static PushedMatrix turned(float degrees, Vec2 origin);
    ~PushedMatrix();
    PushedMatrix(const PushedMatrix&) = delete;
    PushedMatrix& operator=(const PushedMatrix&) = delete;
};

} // namespace velmor
