#include "core/host/MatrixMath.h"

#include <cmath>

namespace velmor {

void translate(Matrix4& matrix, const Vec3& by) {
    float* const m = matrix.m;
    for (int i = 0; i < 4; ++i) {
        m[12 + i] += m[i] * by.x + m[4 + i] * by.y + m[8 + i] * by.z;
    }
}

void scale(Matrix4& matrix, const Vec3& factors) {
    for (int i = 0; i < 4; ++i) {
        matrix.m[i] *= factors.x;
        matrix.m[4 + i] *= factors.y;
        matrix.m[8 + i] *= factors.z;
    }
}

void rotate(Matrix4& matrix, float radians, const Vec3& axis) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const auto& [x, y, z] = axis;
    const float t = 1 - c;
    const float turn[3][3]{{c + x * x * t, y * x * t + z * s, z * x * t - y * s},
                           {x * y * t - z * s, c + y * y * t, z * y * t + x * s},
                           {x * z * t + y * s, y * z * t - x * s, c + z * z * t}};
    const Matrix4 before = matrix;
    for (int axisIndex = 0; axisIndex < 3; ++axisIndex) {
        const float* const to = turn[axisIndex];
        for (int i = 0; i < 4; ++i) {
            matrix.m[4 * axisIndex + i] = before.m[i] * to[0] + before.m[4 + i] * to[1] + before.m[8 + i] * to[2];
        }
    }
}

} // namespace velmor
