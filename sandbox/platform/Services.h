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
/// Such as http://127.0.0.1:8080: where all web requests of the process are to go. Empty: each to its own server.
void setWebServer(const std::string& address);
/// What was set last; empty at first.
[[nodiscard]] std::string webServer();
/// Where they go as long as nothing was set.
void setFirstWebServer(const std::string& address);

} // namespace sandbox::services
