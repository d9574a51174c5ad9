#pragma once

#include <cstdint>

namespace velmor {

/// The pages of the menu. Up to the HUD editor the numbers are those of the tabs.
enum class MenuPage : std::uint8_t { Modules = 0, Configs = 1, Settings = 2, HudEditor = 3, ColorPicker = 4 };

/// The page that the menu is on, open or not. Written by the menu's tabs, pages and input; read through
/// core/base/Relaxed.h.
extern MenuPage menuPage;

} // namespace velmor
