#pragma once

#include <cstddef>
#include <string>

namespace velmor {

/// `text` without the game's colour codes. Only ASCII is left: whatever else stands there goes out as a section sign
/// does, each run of it together with the one character behind it.
[[nodiscard]] inline std::string stripColorCodes(std::string text) {
    std::size_t kept = 0;
    bool isCode = false;
    for (const char character : text) {
        const bool isAscii = static_cast<unsigned char>(character) < 0x80;
        if (isAscii && !isCode) {
            text[kept++] = character;
        }
        isCode = !isAscii;
    }
    text.resize(kept);
    return text;
}

} // namespace velmor
