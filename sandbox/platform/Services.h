#pragma once

#include <array>
#include <cstdint>
#include <string>

/// What the process offers to libraries that are loaded into it: the exported table `platformServices`, and the values
/// behind it.
namespace sandbox::services {

/// Major, minor, build, revision of the game.
void setPackageVersion(const std::array<std::uint16_t, 4>& version);
/// The text that was last put on the clipboard. In a window the clipboard is the system's.
[[nodiscard]] std::string clipboardText();
/// Where clipboard texts go besides; null for nowhere.
void setClipboardSink(void (*sink)(const std::string& text));

} // namespace sandbox::services
