#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

/// A key as a command's word names it.
struct KeyArgument {
    /// See modules/KeyCode.h.
    std::int32_t code;
    /// '1' to '5' for a button of the mouse; 0 for a key.
    char mouseDigit;
};

/// Reads `word`, which is in lower case: a character, the name of a key, or m1 to m5 for the mouse. None for a word
/// that is no key, which the user is told of.
[[nodiscard]] std::optional<KeyArgument> readKeyArgument(const std::string& word);

/// The names that readKeyArgument() knows.
[[nodiscard]] std::vector<std::string> keyArgumentNames();

/// The character whose number is the low byte of `code`, whatever that key may be called.
[[nodiscard]] std::string keyCharacter(std::int32_t code);

} // namespace velmor
