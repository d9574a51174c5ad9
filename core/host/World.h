#pragma once

#include "core/host/Geometry.h"

#include <cstdint>

namespace velmor {

/// Rain and lightning of a dimension, each from 0 to 1.
struct Weather {
    float rainLevel{};
    float lightningLevel{};
};

class Dimension {
public:
    /// 0 overworld, 1 nether, 2 end.
    std::int32_t id{};
    Weather weather;

protected:
    ~Dimension() = default;
};

class Level {
public:
    /// Ticks since the world began.
    std::int32_t time{};

protected:
    ~Level() = default;
};

struct BlockPosition {
    std::int32_t x{};
    std::int32_t y{};
    std::int32_t z{};

    friend bool operator==(const BlockPosition&, const BlockPosition&) = default;
};

/// Where the fog of a frame begins and ends, in blocks from the camera.
struct FogState {
    float start{};
    float end{};
};

struct Quaternion {
    float x{};
    float y{};
    float z{};
    float w{1.0F};
};

/// The camera of the local player.
struct CameraRecord {
    Quaternion orientation;
};

/// What the level is drawn with: projection inputs of the frame.
struct LevelRenderState {
    Matrix4 worldMatrix;
    Matrix4 viewMatrix;
    Vec3 cameraPosition;
};

} // namespace velmor
