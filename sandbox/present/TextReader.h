#pragma once

#include "core/host/Geometry.h"
#include "sandbox/Fonts.h"

#include <optional>
#include <string_view>

namespace sandbox {

struct TextStyle {
    /// By a colour code; none for the text's own.
    std::optional<velmor::Color> color;
    bool bold{};
    bool italic{};
    bool underlined{};
};

/// Whether the section sign and the character behind it set the style, or are read like any others.
enum class ColorCodes { Obey, Show };

/// Reads a text one character at a time. Any bytes will do: one that is no UTF-8 is read as U+FFFD.
class TextReader {
public:
    explicit TextReader(std::string_view text, ColorCodes codes = ColorCodes::Obey) : rest_(text), codes_(codes) {}

    /// The next character that is not part of a colour code; nullopt at the end.
    std::optional<char32_t> next();
    /// Of the character that next() gave.
    [[nodiscard]] const TextStyle& style() const { return style_; }

private:
    std::optional<char32_t> decode();
    void apply(char32_t code);

    std::string_view rest_;
    ColorCodes codes_;
    TextStyle style_;
};

/// How far the pen moves behind a character, in UI units at scale 1.
[[nodiscard]] float advanceOf(FontMode mode, int font, char32_t character, bool bold);

/// The fonts made of square pixels, by index; all others are smooth.
[[nodiscard]] bool isPixelFont(int font);

/// The size of the letters, in UI units at scale 1.
inline constexpr float fontSize = 8;
/// From the top of a line to its base line, in UI units at scale 1.
inline constexpr float baseLine = 8;
/// How far the second stroke of a bold character is off to the right, in UI units at scale 1.
inline constexpr float boldOffset = 0.5F;

} // namespace sandbox
