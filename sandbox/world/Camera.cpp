#include "sandbox/world/Camera.h"

#include <cmath>
#include <numbers>

namespace sandbox {

namespace {

constexpr float nearest = 0.05F;
constexpr float farthest = 1000;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace

Matrix4 multiply(const Matrix4& left, const Matrix4& right) {
    Matrix4 product;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int i = 0; i < 4; ++i) {
                sum += left.m[i * 4 + row] * right.m[column * 4 + i];
            }
            product.m[column * 4 + row] = sum;
        }
    }
    return product;
}

Matrix4 translation(Vec3 offset) {
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, offset.x, offset.y, offset.z, 1}};
}

Matrix4 scaling(Vec3 factors) {
    return {{factors.x, 0, 0, 0, 0, factors.y, 0, 0, 0, 0, factors.z, 0, 0, 0, 0, 1}};
}

Matrix4 rotation(float degrees, Vec3 axis) {
    const float c = std::cos(radians(degrees));
    const float s = std::sin(radians(degrees));
    const auto [x, y, z] = axis;
    const float t = 1 - c;
    return {{t * x * x + c, t * x * y + s * z, t * x * z - s * y, 0, t * x * y - s * z, t * y * y + c,
             t * y * z + s * x, 0, t * x * z + s * y, t * y * z - s * x, t * z * z + c, 0, 0, 0, 0, 1}};
}

Vec3 transform(const Matrix4& matrix, Vec3 point) {
    const float* m = matrix.m;
    const auto row = [&](int i) { return m[i] * point.x + m[4 + i] * point.y + m[8 + i] * point.z + m[12 + i]; };
    const float w = row(3);
    return {row(0) / w, row(1) / w, row(2) / w};
}

Matrix4 perspective(float fieldOfViewDegrees, float aspect, float near, float far) {
    const float f = 1 / std::tan(radians(fieldOfViewDegrees) / 2);
    return {{f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (far + near) / (near - far), -1, 0, 0,
             2 * far * near / (near - far), 0}};
}

Vec3 lookDirection(float yawDegrees, float pitchDegrees) {
    const float yaw = radians(yawDegrees);
    const float pitch = radians(pitchDegrees);
    return {-std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

Vec3 Camera::origin() const {
    if (perspective == Perspective::FirstPerson) {
        return position;
    }
    const Vec3 look = lookDirection(yawDegrees, pitchDegrees);
    const float along = perspective == Perspective::Back ? -distance : distance;
    return {position.x + look.x * along, position.y + look.y * along, position.z + look.z * along};
}

Matrix4 Camera::view() const {
    const bool front = perspective == Perspective::Front;
    const Matrix4 turned = multiply(rotation(front ? -pitchDegrees : pitchDegrees, {1, 0, 0}),
                                    rotation(front ? yawDegrees : yawDegrees + 180, {0, 1, 0}));
    return multiply(rotation(-rollDegrees, {0, 0, 1}), multiply(translation({-bob.x, -bob.y, 0}), turned));
}

Matrix4 Camera::projection(float aspect) const {
    return sandbox::perspective(fieldOfViewDegrees, aspect, nearest, farthest);
}

} // namespace sandbox
