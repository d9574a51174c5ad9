#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

/// An event that reached the game.
struct InputEvent {
    /// "key", "mouse", "wheel", "move", "button", "trigger" or "stick".
    std::string kind;
    std::int32_t code{};
    bool down{};
    /// Pointer in window pixels, or a stick's place; a trigger's value is in `x`.
    float x{};
    float y{};
    /// Of a stick.
    std::int32_t state{};
};

/// The events since somebody last asked.
using InputRecord = std::vector<InputEvent>;

} // namespace sandbox
