#include "sandbox/game/Orientation.h"

#include <cmath>

namespace sandbox {
namespace {

constexpr float halfDegreesToRadians = 0.017453292F / 2;

} // namespace

velmor::Quaternion orientationOf(velmor::Rotation look) {
    const float a = -look.pitch * halfDegreesToRadians;
    const float b = look.yaw * halfDegreesToRadians;
    return {-std::sin(b) * std::sin(a), std::cos(b) * std::cos(a), std::cos(b) * std::sin(a),
            std::sin(b) * std::cos(a)};
}

velmor::Rotation lookOf(const velmor::Quaternion& q) {
    const float b = std::atan2(q.w, q.y);
    const float a = std::atan2(q.z * std::cos(b) - q.x * std::sin(b), std::hypot(q.y, q.w));
    return {-a / halfDegreesToRadians, b / halfDegreesToRadians};
}

} // namespace sandbox
