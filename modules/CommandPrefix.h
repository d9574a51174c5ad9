#pragma once

namespace velmor {

inline constexpr char defaultCommandPrefix = '.';

/// The character that a chat line begins with to be a command. Stored in the config. The chat's thread and the config's
/// may be two: read and write it through core/base/Relaxed.h.
inline char commandPrefix = defaultCommandPrefix;

/// Whether a player can type it and sees it: a byte of ASCII that stands for a character, and no blank. A chat line
/// never begins with half a character, and one that happens to begin with a blank is meant for the others.
[[nodiscard]] constexpr bool isCommandPrefix(char character) {
    return character > ' ' && character <= '~';
}

} // namespace velmor
