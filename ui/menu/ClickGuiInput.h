#pragma once

#include <cstdint>
#include <string>

namespace velmor {

class Setting;

/// Ends a wait, leaves the HUD editor or closes the menu.
inline constexpr std::int32_t escapeKey = 27;

/// What the player's input has left for the pages of the menu.
///
/// The game tells of input and draws on one thread, its main thread; so do the entries below and the pages.
struct ClickGuiInput {
    /// The press that opened the menu has not come by yet: it must not close it again.
    bool justOpened{};

    /// The `Key` setting that waits for its key; null if none does. A page sets it, a bound key or Escape clears it.
    Setting* waitingKeySetting{};

    /// The search box has the keyboard. Set by the page; cleared by it, by Escape and when the menu closes.
    bool searchActive{};
    /// Lower-case letters, at most 34. Stays when the menu is closed by anything but a key.
    std::string searchText;

    /// Where the page stands, in UI units. The page takes the notches of the wheel that came since the last frame,
    /// downwards positive, and applies its own bound.
    float scroll{};
    std::int32_t scrollTicks{};
    /// Of the settings page, in notches; never below 0.
    std::int32_t settingsScroll{};
};

extern ClickGuiInput clickGuiInput;

// The input detours and the pages call these. They do nothing before the client's start is through.

/// Sets `*cancel` for a press that the game must not see, and clears it for one that closes the menu and counts.
void clickGuiKey(std::int32_t key, bool pressed, bool* cancel);

// For the open menu alone. A setting that waits for its key takes the input; the left mouse button is the page's.

/// `index` as in modules/KeyCode.h. The right button unbinds.
void clickGuiMouse(std::int32_t index, bool pressed);
void clickGuiGamepadCapture(std::int32_t button);
void clickGuiTriggerCapture(std::int32_t trigger);
/// One notch.
void clickGuiScroll(bool up);

} // namespace velmor
