#pragma once

#include "sandbox/DrawList.h"

namespace sandbox {

/// The arrow that a system shows in a window, for pictures without one: its tip is at `tipPixels` in the window.
void addMousePointer(DrawList& list, Vec2 tipPixels);

} // namespace sandbox
