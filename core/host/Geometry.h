#pragma once

namespace velmor {

/// A place or a size, in UI units unless the name of the value says otherwise.
struct Vec2 {
    float x{};
    float y{};

    friend bool operator==(const Vec2&, const Vec2&) = default;
};

/// A place or a direction in the world, in blocks.
struct Vec3 {
    float x{};
    float y{};
    float z{};

    friend bool operator==(const Vec3&, const Vec3&) = default;
};

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float r{};
    float g{};
    float b{};
    float a{};

    friend bool operator==(const Color&, const Color&) = default;
};

/// The corners of a rectangle in UI units: (x0, y0) top left, (x1, y1) bottom right.
struct RectF {
    float x0{};
    float y0{};
    float x1{};
    float y1{};
};

/// A box along the axes of the world, in blocks.
struct Box {
    Vec3 low;
    Vec3 high;

    friend bool operator==(const Box&, const Box&) = default;
};

/// Column vectors of four, one after the other: m[0..3] is the first axis, m[12..15] the translation.
struct Matrix4 {
    float m[16]{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

} // namespace velmor
