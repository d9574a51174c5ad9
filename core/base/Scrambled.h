#pragma once

#include <cstddef>
#include <string>

namespace velmor {

/// A string literal as a template argument, kept XORed: what reaches the library is the scrambled copy alone.
template <std::size_t Size>
struct ScrambledLiteral {
    static constexpr char key = 0x5B;

    // NOLINTNEXTLINE: a literal converts on purpose
    consteval ScrambledLiteral(const char (&text)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) {
            bytes[i] = static_cast<char>(text[i] ^ key);
        }
    }

    char bytes[Size]{};
};

/// `scrambled<"text">()` gives "text" at run time, built anew on each call; no readable copy of it is in the library.
template <ScrambledLiteral literal>
[[nodiscard]] std::string scrambled() {
    // Read as volatile: the compiler would otherwise undo the XOR while it compiles and store the plain text.
    const volatile char* stored = literal.bytes;
    std::string plain(sizeof(literal.bytes) - 1, '\0');
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<char>(stored[i] ^ literal.key);
    }
    return plain;
}

} // namespace velmor
