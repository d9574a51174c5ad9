#pragma once

#include <cstdint>

namespace velmor {

/// The pages of the menu. The numbers are those of its tabs.
enum class MenuPage : std::uint8_t { Modules = 0, Configs = 1, Settings = 2, HudEditor = 3 };

/// The page that the menu is on, open or not. Written by the menu's tabs and its input; read through core/Relaxed.h.
extern MenuPage menuPage;

} // namespace velmor
