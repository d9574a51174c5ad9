#pragma once

#include "core/base/Hashing.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmor {

/// The key of a module in the manager, and so its place in every walk: made of the name of its class, which need not be
/// the name that users see. Class names have at most 120 characters.
constexpr std::int32_t moduleId(std::string_view className) {
    constexpr std::string_view prefix = "class ";
    std::array<char, 126> text{};
    std::size_t length = 0;
    for (const std::string_view part : {prefix, className}) {
        for (const char character : part) {
            text.at(length++) = character;
        }
    }
    return static_cast<std::int32_t>(fnv1a32({text.data(), length}));
}

static_assert(moduleId("AntiSpam") == static_cast<std::int32_t>(0x7A8FE4D8));

} // namespace velmor
