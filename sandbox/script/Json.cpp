#include "sandbox/script/Json.h"

#include <array>
#include <charconv>
#include <cmath>

namespace sandbox {

Json toJson(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    std::array<char, 64> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double shortest = 0;
    std::from_chars(text.data(), end, shortest);
    return shortest;
}

Json toJson(const velmor::Vec2& value) {
    return {toJson(value.x), toJson(value.y)};
}

Json toJson(const velmor::Vec3& value) {
    return {toJson(value.x), toJson(value.y), toJson(value.z)};
}

Json toJson(const velmor::Color& value) {
    return {toJson(value.r), toJson(value.g), toJson(value.b), toJson(value.a)};
}

Json toJson(const velmor::Matrix4& value) {
    Json numbers = Json::array();
    for (const float number : value.m) {
        numbers.push_back(toJson(number));
    }
    return numbers;
}

std::string inHex(std::span<const std::byte> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::byte each : bytes) {
        const auto byte = std::to_integer<unsigned>(each);
        hex += {digits[byte >> 4], digits[byte & 15]};
    }
    return hex;
}

} // namespace sandbox
