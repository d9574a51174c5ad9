#pragma once

#include "core/host/Geometry.h"
#include "core/host/Screens.h"

#include <vector>

namespace velmor {

/// Sizes of the game's window, and the object that owns the chat.
class GameGui {
public:
    /// In pixels.
    Vec2 windowSize;
    /// In UI units: the window's size over the scale.
    Vec2 guiSize;
    /// Pixels in one UI unit, and its inverse.
    float guiScale{1.0F};
    float inverseGuiScale{1.0F};
    /// The chat, oldest line first.
    std::vector<ChatMessage> chatLines;

protected:
    ~GameGui() = default;
};

} // namespace velmor
