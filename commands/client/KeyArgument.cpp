#include "commands/client/KeyArgument.h"

#include "core/Chat.h"
#include "core/base/LowerCase.h"
#include "modules/KeyCode.h"
#include "modules/KeyNames.h"

#include <fmt/format.h>

namespace velmor {
namespace {

constexpr char lastMouseDigit = '5';

/// The key codes from 0 to Z are those of the characters.
std::optional<KeyArgument> readCharacter(char character) {
    const bool isLetter = character >= 'a' && character <= 'z';
    const char key = static_cast<char>(isLetter ? character - 'a' + 'A' : character);
    if (key < '0' || key > 'Z') {
        printChat(fmt::format("{}Invalid Key! Outside of ASCII range: {}", chatColor::error, keyCharacter(character)));
        return std::nullopt;
    }
    return KeyArgument{key, 0};
}

bool isMouseButton(const std::string& word) {
    return word.size() == 2 && word[0] == 'm' && word[1] >= '1' && word[1] <= lastMouseDigit;
}

} // namespace

std::optional<KeyArgument> readKeyArgument(const std::string& word) {
    if (word.size() == 1) {
        return readCharacter(word.front());
    }
    if (isMouseButton(word)) {
        return KeyArgument{keyCode::ofMouseIndex(word[1] - '1'), word[1]};
    }
    for (std::size_t code = 0; code < keyNames.size(); ++code) {
        if (keyNames[code] != unknownKeyName && lowerCase(std::string(keyNames[code])) == word) {
            return KeyArgument{static_cast<std::int32_t>(code), 0};
        }
    }
    printChat(fmt::format("{}Invalid key!", chatColor::error));
    return std::nullopt;
}

std::vector<std::string> keyArgumentNames() {
    std::vector<std::string> names;
    for (const std::string_view name : keyNames) {
        if (name != unknownKeyName) {
            names.push_back(lowerCase(std::string(name)));
        }
    }
    for (char digit = '1'; digit <= lastMouseDigit; ++digit) {
        names.push_back(std::string("m") + digit);
    }
    return names;
}

std::string keyCharacter(std::int32_t code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte < 0x80) {
        return std::string(1, static_cast<char>(byte));
    }
    // In UTF-8: the byte alone would be no character at all.
    return {static_cast<char>(0xC0 | byte >> 6), static_cast<char>(0x80 | (byte & 0x3F))};
}

} // namespace velmor
