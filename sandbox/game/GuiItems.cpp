#include "sandbox/game/GuiItems.h"

#include "sandbox/game/GameRenderer.h"
#include "sandbox/game/Glint.h"

namespace sandbox {

void GuiItems::renderGuiItem(velmor::ActorRenderContext& /*context*/, const velmor::ItemStack& item, float x, float y,
                             bool showEnchant, float scale, float alpha) {
    renderer_.add({ItemOp{item.name, {x, y}, scale, alpha, showEnchant, glintLight()}, {}, DrawnBy::Client});
}

} // namespace sandbox
