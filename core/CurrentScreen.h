#pragma once

#include <string>

namespace velmor {

/// The last screen that counts, and the one before it: where the player is. Written by the frame pass.
struct CurrentScreen {
    std::string name;
    std::string previousName;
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

} // namespace velmor
