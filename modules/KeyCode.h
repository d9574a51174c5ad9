#pragma once

#include "core/host/InputEvents.h"

#include <cstdint>
#include <optional>

/// One number for whatever can be bound: 0 is unbound, 1 to 255 is a key by its virtual-key code, and the inputs of
/// mouse and gamepad have negative numbers, each kind with an offset of its own.
namespace velmor::keyCode {

inline constexpr std::int32_t unbound = 0;
inline constexpr std::int32_t gamepadButtonOffset = 50;
inline constexpr std::int32_t gamepadTriggerOffset = 52;
inline constexpr std::int32_t mouseOffset = 99;

/// Counts the mouse's buttons without the wheel; none for the wheel and for a move.
constexpr std::optional<std::int32_t> mouseIndex(std::int32_t button) {
    if (button <= mouseButton::move || button == mouseButton::wheel) {
        return std::nullopt;
    }
    return button < mouseButton::wheel ? button - 1 : button - 2;
}

constexpr std::int32_t ofMouseIndex(std::int32_t index) {
    return index - mouseOffset;
}
constexpr std::int32_t ofGamepadButton(std::int32_t button) {
    return button - gamepadButtonOffset;
}
constexpr std::int32_t ofGamepadTrigger(std::int32_t trigger) {
    return trigger - gamepadTriggerOffset;
}

} // namespace velmor::keyCode
