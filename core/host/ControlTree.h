#pragma once

#include "core/host/Screens.h"

#include <memory>
#include <string>
#include <vector>

/// Walks through a tree of controls. How deep it goes is for servers and packs to say, so none of them recurses. UI
/// thread.
namespace velmor {

/// The first control of that name: parents before children, children in their order. Null if there is none.
[[nodiscard]] std::shared_ptr<UiControl> findControl(const std::shared_ptr<UiControl>& root, const std::string& name);

/// Everything below `control`, in the same order, for the length of a call. The list keeps its room for the next one.
class Descendants {
public:
    const std::vector<UiControl*>& of(const UiControl& control);

private:
    std::vector<UiControl*> pending_;
    std::vector<UiControl*> found_;
};

} // namespace velmor
