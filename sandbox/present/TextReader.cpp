#include "sandbox/present/TextReader.h"

#include "sandbox/present/FontFace.h"

#include <algorithm>
#include <cstdint>

namespace sandbox {

namespace {

constexpr char32_t sectionSign = 0xA7;
constexpr char32_t replacement = 0xFFFD;
constexpr float fixedAdvance = 6;

/// The sixteen colours of the codes 0 to f: the bits of the code are blue, green, red and bright.
velmor::Color codeColor(unsigned code) {
    const float base = code & 8U ? 1.0F / 3 : 0;
    const auto channel = [&](unsigned bit) { return (code & bit ? 2.0F / 3 : 0) + base; };
    return {code == 6 ? 1.0F : channel(4), channel(2), channel(1), 1};
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// Length in bytes of the character that begins with this byte; 0 if none does.
std::size_t lengthOf(unsigned char lead) {
    return lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

} // namespace

std::optional<char32_t> TextReader::decode() {
    if (rest_.empty()) {
        return std::nullopt;
    }
    static constexpr std::uint8_t leadBits[]{0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t smallest[]{0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(rest_.front());
    const std::size_t length = lengthOf(lead);
    char32_t character = replacement;
    std::size_t taken = 1;
    if (length != 0 && length <= rest_.size() &&
        std::all_of(rest_.begin() + 1, rest_.begin() + static_cast<std::ptrdiff_t>(length), isContinuation)) {
        char32_t value = lead & leadBits[length];
        for (std::size_t i = 1; i < length; ++i) {
            value = value << 6U | (static_cast<unsigned char>(rest_[i]) & 0x3FU);
        }
        const bool surrogate = value >= 0xD800 && value < 0xE000;
        if (value >= smallest[length] && value < 0x110000 && !surrogate) {
            character = value;
            taken = length;
        }
    }
    rest_.remove_prefix(taken);
    return character;
}

void TextReader::apply(char32_t code) {
    if (code >= U'0' && code <= U'9') {
        style_ = {.color = codeColor(code - U'0')};
    } else if (code >= U'a' && code <= U'f') {
        style_ = {.color = codeColor(code - U'a' + 10)};
    } else if (code == U'r') {
        style_ = {};
    } else {
        style_.bold |= code == U'l';
        style_.italic |= code == U'o';
        style_.underlined |= code == U'n';
    }
}

std::optional<char32_t> TextReader::next() {
    std::optional<char32_t> character = decode();
    while (character == sectionSign && codes_ == ColorCodes::Obey) {
        apply(decode().value_or(0));
        character = decode();
    }
    return character;
}

bool isPixelFont(int font) {
    return font == 0 || font == 1 || font == 2 || font == 4 || font == 6 || font == 8;
}

float advanceOf(FontMode mode, int font, char32_t character, bool bold) {
    if (mode == FontMode::Fixed) {
        return fixedAdvance;
    }
    FontFace& face = isPixelFont(font) ? FontFace::pixel() : FontFace::smooth();
    return face.advance(character) * fontSize + (bold ? boldOffset : 0);
}

} // namespace sandbox
