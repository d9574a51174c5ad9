#pragma once

#include <cstdint>
#include <string_view>

namespace velmor {

inline constexpr std::uint64_t resourceHashStart = 0xCBF29CE484222325;
inline constexpr std::uint64_t resourceHashFactor = 0x100000001B3;

/// The game's hash of the names of its materials and pictures: FNV-1, but that bytes count with their sign.
constexpr std::uint64_t resourceHash(std::string_view name) {
    std::uint64_t hash = resourceHashStart;
    for (const char character : name) {
        hash = hash * resourceHashFactor ^ static_cast<std::uint64_t>(static_cast<signed char>(character));
    }
    return hash;
}

} // namespace velmor
