#pragma once

#include <cstdint>
#include <string_view>

namespace velmor {

/// 32-bit FNV-1a over the bytes of `text`.
constexpr std::uint32_t fnv1a32(std::string_view text) {
    std::uint32_t hash = 0x811C9DC5;
    for (const char character : text) {
        hash = (hash ^ static_cast<std::uint8_t>(character)) * 0x01000193;
    }
    return hash;
}

/// 64-bit FNV-1a over the bytes of `text`.
constexpr std::uint64_t fnv1a64(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char character : text) {
        hash = (hash ^ static_cast<std::uint8_t>(character)) * 0x100000001B3;
    }
    return hash;
}

} // namespace velmor
