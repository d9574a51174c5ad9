#pragma once

#include "core/host/Geometry.h"

#include <algorithm>
#include <cmath>

namespace velmor {

/// A step in which an arc is walked, in degrees. What is not a number, or would take thousands of triangles or never
/// come to an end, gives the smallest step.
[[nodiscard]] inline float usableStep(float stepDegrees) {
    constexpr float smallest = 0.1F;
    return stepDegrees > smallest ? stepDegrees : smallest;
}

/// The point of the unit circle at an angle; 0 is to the right, and 90 is below on the screen.
[[nodiscard]] inline Vec2 directionAt(float degrees) {
    constexpr float radiansPerDegree = 0.017453292F;
    return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

/// Calls `segment(a, b)` with the directions at both ends of every step from `start` to `end`. The last step is as
/// short as it has to be.
template <typename Segment>
void walkArc(float start, float end, float stepDegrees, const Segment& segment) {
    const float step = usableStep(stepDegrees);
    Vec2 from = directionAt(start);
    for (float a = start; a < end; a += step) {
        const Vec2 to = directionAt(std::min(a + step, end));
        segment(from, to);
        from = to;
    }
}

} // namespace velmor
