#pragma once

#include <cstdint>

namespace velmor {

/// What a setting holds. The numbers are shown to users and never change.
enum class SettingKind : std::uint32_t {
    Float = 0,
    Double = 1,
    Int64 = 2,
    Int = 3,
    Color = 4,
    Bool = 5,
    String = 6,
    Enum = 7,
    Key = 8,
};

} // namespace velmor
