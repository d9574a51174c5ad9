#pragma once

#include "core/host/Geometry.h"

namespace sandbox {

using velmor::Matrix4;
using velmor::Vec2;
using velmor::Vec3;

[[nodiscard]] Matrix4 multiply(const Matrix4& left, const Matrix4& right);
[[nodiscard]] Matrix4 translation(Vec3 offset);
[[nodiscard]] Matrix4 scaling(Vec3 factors);
/// Against the clock for who looks along the axis from its tip. The axis has to be of length 1.
[[nodiscard]] Matrix4 rotation(float degrees, Vec3 axis);
[[nodiscard]] Vec3 transform(const Matrix4& matrix, Vec3 point);
/// Of a symmetric view with the field of view from top to bottom.
[[nodiscard]] Matrix4 perspective(float fieldOfViewDegrees, float aspect, float near, float far);
/// The direction of a look. Yaw 0 looks along positive z and grows to the right; pitch grows downwards.
[[nodiscard]] Vec3 lookDirection(float yawDegrees, float pitchDegrees);

enum class Perspective { FirstPerson = 0, Back = 1, Front = 2 };

/// Where the world is seen from. In view space x is right, y up, and the look goes along negative z.
struct Camera {
    /// The player's eyes.
    Vec3 position;
    float yawDegrees{};
    float pitchDegrees{};
    /// From top to bottom.
    float fieldOfViewDegrees{70};
    /// As when hurt: the picture turns with the clock.
    float rollDegrees{};
    /// Sway of the head when walking, in blocks to the right and up.
    Vec2 bob;
    Perspective perspective{Perspective::FirstPerson};
    /// From the eyes to the camera in the two outer perspectives, in blocks. Shorten it where terrain is in the way.
    float distance{4};

    /// Where the camera itself is: what world geometry is relative to.
    [[nodiscard]] Vec3 origin() const;
    /// From camera-relative blocks to view space.
    [[nodiscard]] Matrix4 view() const;
    [[nodiscard]] Matrix4 projection(float aspect) const;
    /// The two in one, for DrawList::worldProjection.
    [[nodiscard]] Matrix4 worldProjection(float aspect) const { return multiply(projection(aspect), view()); }
};

} // namespace sandbox
