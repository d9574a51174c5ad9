#include "sandbox/game/Control.h"

namespace sandbox {

void Control::layOut(velmor::Vec2 parent) {
    if (dirty_ || !(laidOut_ == position)) {
        absolute = {parent.x + position.x, parent.y + position.y};
        laidOut_ = position;
        dirty_ = false;
    }
}

void markDescendants(velmor::UiControl& control) {
    for (const auto& child : control.children) {
        child->markDirty();
        markDescendants(*child);
    }
}

Control* findControl(velmor::UiControl& root, const std::string& name) {
    if (root.name == name) {
        return static_cast<Control*>(&root);
    }
    for (const auto& child : root.children) {
        if (Control* const found = findControl(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace sandbox
