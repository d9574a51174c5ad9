#pragma once

#include <cstdint>

namespace velmor {

/// The mouse's buttons as the game numbers them.
namespace mouseButton {
inline constexpr std::int8_t move = 0;
inline constexpr std::int8_t left = 1;
inline constexpr std::int8_t right = 2;
inline constexpr std::int8_t middle = 3;
inline constexpr std::int8_t wheel = 4;
} // namespace mouseButton

struct GamepadButtonEvent {
    std::int32_t button{};
    /// 1: pressed, 0: released.
    std::int32_t state{};
};

struct GamepadStickEvent {
    /// 0 left, 1 right.
    std::int32_t stick{};
    /// 1: it was moved; 2: it is to count as let go.
    std::int32_t state{};
    /// Each from -1 to 1.
    float x{};
    float y{};
};

struct GamepadTriggerEvent {
    /// 0 left, 1 right.
    std::int32_t trigger{};
    /// 0 to 1.
    float value{};
};

} // namespace velmor
