#include "ui/SimpleName.h"

namespace velmor {

void appendSimpleName(std::string& text, std::string_view name) {
    bool startsWord = true;
    for (const char letter : name) {
        const bool isSmall = letter >= 'a' && letter <= 'z';
        text += letter == '_' ? ' ' : startsWord && isSmall ? static_cast<char>(letter - 'a' + 'A') : letter;
        startsWord = letter == '_';
    }
}

} // namespace velmor
