#pragma once

#include "core/host/Geometry.h"

namespace velmor {

struct ItemStack;

/// The icon of an item, 16 units wide and high at scale 1, with its top left corner at `position`; with `showEnchant`
/// the glint that lies over it. Render thread, within a pass (see RenderFrame.h).
void drawItem(const ItemStack& item, Vec2 position, float alpha, float scale, bool showEnchant);

} // namespace velmor
