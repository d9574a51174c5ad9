#pragma once

#include "core/host/Screens.h"
#include "sandbox/game/Control.h"

#include <memory>
#include <string>

namespace sandbox {

/// The names of the screens that are drawn in every frame, over the others and in this order.
namespace layerName {
inline constexpr const char* toasts = "toast_screen";
inline constexpr const char* popups = "popup_overlay";
inline constexpr const char* top = "debug_screen";
} // namespace layerName

class Screen final : public velmor::ScreenView {
public:
    Screen(std::string screenName, velmor::Vec2 guiSize);

    /// Gives every control its place for a GUI of that size.
    void layOut(velmor::Vec2 guiSize);
    /// Null if the screen has none of that name.
    [[nodiscard]] Control* find(const std::string& controlName) { return findControl(*root, controlName); }
};

/// Whether the game has a screen of that name to be opened over the others.
[[nodiscard]] bool canBeOpened(const std::string& screenName);

} // namespace sandbox
