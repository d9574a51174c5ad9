#include "core/host/ControlTree.h"

namespace velmor {

std::shared_ptr<UiControl> findControl(const std::shared_ptr<UiControl>& root, const std::string& name) {
    std::vector<std::shared_ptr<UiControl>> pending{root};
    while (!pending.empty()) {
        const std::shared_ptr<UiControl> control = std::move(pending.back());
        pending.pop_back();
        if (control == nullptr) {
            continue;
        }
        if (control->name == name) {
            return control;
        }
        pending.insert(pending.end(), control->children.rbegin(), control->children.rend());
    }
    return nullptr;
}

const std::vector<UiControl*>& Descendants::of(const UiControl& control) {
    const auto addChildren = [this](const UiControl& parent) {
        for (auto child = parent.children.rbegin(); child != parent.children.rend(); ++child) {
            if (*child != nullptr) {
                pending_.push_back(child->get());
            }
        }
    };
    found_.clear();
    addChildren(control);
    while (!pending_.empty()) {
        UiControl* const next = pending_.back();
        pending_.pop_back();
        found_.push_back(next);
        addChildren(*next);
    }
    return found_;
}

} // namespace velmor
