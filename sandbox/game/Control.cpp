#include "sandbox/game/Control.h"

namespace sandbox {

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
