#include "ui/NumberText.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>

namespace velmor {
namespace {

/// Room for the longest float: 39 digits, sign, point and decimals.
using Digits = std::array<char, 64>;

std::string_view written(const Digits& digits, const std::to_chars_result& result) {
    return {digits.data(), static_cast<std::size_t>(result.ptr - digits.data())};
}

} // namespace

void appendInt(std::string& text, std::int64_t value) {
    Digits digits;
    text += written(digits, std::to_chars(digits.begin(), digits.end(), value));
}

void appendPadded(std::string& text, std::int64_t value, int digits) {
    Digits buffer;
    const std::string_view number = written(buffer, std::to_chars(buffer.begin(), buffer.end(), value));
    for (auto length = static_cast<int>(number.size()); length < digits; ++length) {
        text += '0';
    }
    text += number;
}

void appendFixed(std::string& text, float value, int decimals) {
    Digits digits;
    text += written(digits, std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals));
}

} // namespace velmor
