#pragma once

#include "core/host/Geometry.h"

#include <cstdint>

namespace velmor {

/// The mouse as the interface sees it. The mouse detour notes the buttons; pages read them while they draw.
struct Pointer {
    /// Set by a press in a world. Whoever makes use of a click clears it, and the end of the frame does.
    bool leftClick{};
    bool rightClick{};
    bool leftHeld{};
    bool rightHeld{};
    /// Counts the presses of the left button, so that a drag can tell its own from a later one.
    std::uint32_t leftPresses{};
};

// Through core/base/Relaxed.h: nothing here relies on the game's telling of input on the thread that draws.
extern Pointer pointer;

/// `button` as the game numbers it; one that is neither left nor right changes nothing.
void notePointerButton(std::int32_t button, bool pressed);
/// At the end of a frame.
void clearClicks();

/// A place in window pixels, in UI units; (0, 0) before the first frame.
[[nodiscard]] Vec2 toUiUnits(Vec2 pixels);
/// Where the pointer is, in UI units.
[[nodiscard]] Vec2 pointerPosition();

} // namespace velmor
