#pragma once

#include "core/host/Screens.h"

namespace sandbox {

/// A control of one of the game's screens.
class Control final : public velmor::UiControl {
public:
    /// The game wants it on the screen.
    bool shown{true};
    /// It was drawn in the last frame.
    bool drawn{};
    /// The place on the screen, as of the last drawing.
    velmor::Vec2 absolute;
    /// It takes its place on the screen from its parent's with the next drawing.
    bool dirty{true};

    void markDirty() override { dirty = true; }
};

/// The first of that name, parents before children; null if there is none.
[[nodiscard]] Control* findControl(velmor::UiControl& root, const std::string& name);

} // namespace sandbox
