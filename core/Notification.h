#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace velmor {

/// Two lines for the player, on a card at the window's right edge. Client::notify() makes it, on any thread; what
/// happens to it then, happens on the render thread.
///
/// It slides in, is shown (only here does its time count), fades, slides out and is dead. One whose time runs out
/// between two frames slides out without a fade.
struct Notification {
    Notification(std::string titleText, std::string messageText, bool always)
        : title(std::move(titleText)), message(std::move(messageText)), always(always) {}

    /// To be called right after the card was raised. 0 or less: it goes as soon as it has come.
    void setDuration(float seconds);

    /// Moves the card by a frame of `dt` seconds at `speed` UI units a second. The way between its resting place and
    /// the outside of the window is just as long, so that every card takes one second for it.
    void stepSlide(float dt, float speed);
    /// Takes what has gone by since the last call from the time left. `nowMs` by steadyMillis(); after stepSlide().
    void countTime(std::uint64_t nowMs);
    /// Instead of both in a frame in which the card isn't shown: that time is not its own.
    void standStill() { lastTickMs = 0; }

    [[nodiscard]] bool isSliding() const { return slidingIn || slidingOut; }
    /// How much of its time has gone by, from 0 to 1.
    [[nodiscard]] float elapsedShare() const;

    std::string title;
    std::string message;
    /// Shown even while the Notifications module is off.
    bool always;
    // Seconds. Through core/base/Relaxed.h: a card may be drawn before its raiser has set them.
    float timeLeft{3.0F};
    float duration{3.0F};
    /// When `timeLeft` was last reduced; 0 while it doesn't count.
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
