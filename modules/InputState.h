#pragma once

#include <array>

namespace velmor {

/// What is held down at present. Written by the input detours on the game's input thread, read while drawing without a
/// lock: read and write through core/Relaxed.h.
struct InputState {
    /// By virtual-key code.
    std::array<bool, 256> keyDown{};
};

extern InputState inputState;

} // namespace velmor
