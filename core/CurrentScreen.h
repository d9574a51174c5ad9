#pragma once

#include <string>

namespace velmor {

class ScreenView;

/// The last screen that counts, and the one before it: where the player is. Written by the frame pass.
struct CurrentScreen {
    std::string name;
    std::string previousName;
    /// Its object, while a frame goes on; null between two frames, in which the game may let go of it.
    ScreenView* view{};
    /// Through core/base/Relaxed.h. The chat has changed under its screen, which is to make its list anew in the next
    /// frame. Nothing happens where the chat screen isn't open by then.
    bool chatChanged{};
};

extern CurrentScreen currentScreen;

/// Names that the game gives its screens.
namespace screenName {
inline constexpr const char* start = "start_screen";
inline constexpr const char* hud = "hud_screen";
} // namespace screenName

/// The game shows the screen that takes the place of the HUD, with its tree, while the dimension changes.
[[nodiscard]] bool isBetweenDimensions();

} // namespace velmor
