#pragma once

#include "core/base/Relaxed.h"
#include "core/host/Geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmor {

/// What is held down at present. Written by the input detours on the game's input thread, read while drawing without a
/// lock: the tables through isDown() and noteDown(), the rest through core/base/Relaxed.h.
struct InputState {
    /// By virtual-key code.
    std::array<bool, 256> keyDown{};
    /// By mouse index, see modules/KeyCode.h.
    std::array<bool, 5> mouseDown{};
    /// Where the pointer was last seen, in window pixels.
    std::int16_t mouseX{};
    std::int16_t mouseY{};
    /// By the number of the button; as many as there are key codes for.
    std::array<bool, 50> gamepadDown{};
    /// Left and right: now, and at the event before.
    std::array<bool, 2> triggerDown{};
    std::array<bool, 2> triggerWasDown{};
    /// Left and right: where they are, from -1 to 1 if nobody multiplies that.
    std::array<Vec2, 2> sticks{};
};

extern InputState inputState;

/// Nothing happens for a stick that isn't one of the two.
inline void noteStick(std::int32_t stick, Vec2 place) {
    if (stick == 0 || stick == 1) {
        Vec2& kept = inputState.sticks[static_cast<std::size_t>(stick)];
        writeRelaxed(kept.x, place.x);
        writeRelaxed(kept.y, place.y);
    }
}

/// How the game's own mappings number an input: a key by its virtual-key code, a gamepad button by its number, and a
/// mouse button or a trigger, according to the input mode, by its number and this.
namespace gameInput {
inline constexpr std::int32_t mouseOffset = -100;
inline constexpr std::int32_t triggerOffset = -100;
} // namespace gameInput

template <std::size_t rows>
[[nodiscard]] constexpr bool hasRow(const std::array<bool, rows>& /*table*/, std::int32_t row) {
    return static_cast<std::size_t>(row) < rows;
}

/// What has no row in `table` is not down.
template <std::size_t rows>
[[nodiscard]] bool isDown(const std::array<bool, rows>& table, std::int32_t row) {
    return hasRow(table, row) && readRelaxed(table[static_cast<std::size_t>(row)]);
}

/// Nothing happens for what has no row in `table`.
template <std::size_t rows>
void noteDown(std::array<bool, rows>& table, std::int32_t row, bool down) {
    if (hasRow(table, row)) {
        writeRelaxed(table[static_cast<std::size_t>(row)], down);
    }
}

} // namespace velmor
