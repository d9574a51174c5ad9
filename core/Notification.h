#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velmor {

/// A card that slides in at the right edge of the window, stays for its time and slides out again. Made by
/// Client::notify(); moved and drawn on the render thread.
struct Notification {
    Notification(std::string titleText, std::string messageText, bool always)
        : title(std::move(titleText)), message(std::move(messageText)), always(always) {}

    /// To be called before the card is first drawn.
    void setDuration(float seconds) {
        timeLeft = seconds;
        duration = seconds;
    }

    std::string title;
    std::string message;
    /// Shown even while the Notifications module is off.
    bool always;
    /// Seconds.
    float timeLeft{3.0F};
    float duration{3.0F};
    /// When `timeLeft` was last reduced; 0 before the first time.
    std::uint64_t lastTickMs{};
    /// A dead card leaves the list at the start of a later pass.
    bool alive{true};
    float targetAlpha{1.0F};
    float alpha{};
    bool slidingIn{};
    bool slidingOut{};
    /// Distance from the resting place in UI units; -1 before the card has started to move.
    float slide{-1.0F};
};

} // namespace velmor
