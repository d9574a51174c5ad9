#include "ui/ItemIcons.h"

#include "core/Client.h"
#include "core/host/Game.h"
#include "core/host/Items.h"
#include "ui/RenderFrame.h"

namespace velmor {

void drawItem(const ItemStack& item, Vec2 position, float alpha, float scale, bool showEnchant) {
    ItemRenderer* const renderer = client.gameClient->itemRenderer;
    if (renderer == nullptr) {
        return;
    }
    ActorRenderContext context{renderFrame.screenContext, client.gameClient, client.gameMain->fonts};
    renderer->renderGuiItem(context, item, position.x, position.y, showEnchant, scale, alpha);
}

} // namespace velmor
