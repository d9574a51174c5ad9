#pragma once

#include <string>

namespace velmor {

/// `text` with its ASCII letters in lower case; all other bytes stay.
[[nodiscard]] inline std::string lowerCase(std::string text) {
    for (char& character : text) {
        if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return text;
}

} // namespace velmor
