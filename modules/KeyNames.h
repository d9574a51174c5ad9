#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmor {

/// What a key without a name is called.
inline constexpr std::string_view unknownKeyName = "Unknown";

/// By virtual-key code.
extern const std::array<std::string_view, 256> keyNames;
/// By mouse index, which counts the buttons without the wheel.
extern const std::array<std::string_view, 5> mouseNames;
/// The two triggers, then the buttons.
extern const std::array<std::string_view, 16> controllerNames;

/// The name shown for a key code, see modules/KeyCode.h; any number has one.
[[nodiscard]] std::string_view keyName(std::int32_t code);

} // namespace velmor
