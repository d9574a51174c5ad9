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

    /// Takes its place on the screen from its parent's, if that is due: after a change of its own place, or once it was
    /// marked. Nothing else makes a control follow its parent.
    void layOut(velmor::Vec2 parent);
    void markDirty() override { dirty_ = true; }

private:
    bool dirty_{true};
    /// The place in the parent that `absolute` comes from.
    velmor::Vec2 laidOut_;
};

/// Has everything below `control` take its place anew.
void markDescendants(velmor::UiControl& control);
/// The first of that name, parents before children; null if there is none.
[[nodiscard]] Control* findControl(velmor::UiControl& root, const std::string& name);

} // namespace sandbox
