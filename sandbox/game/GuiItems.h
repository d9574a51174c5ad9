#pragma once

#include "core/host/Items.h"

namespace sandbox {

class GameRenderer;

/// What the client draws items with.
class GuiItems final : public velmor::ItemRenderer {
public:
    explicit GuiItems(GameRenderer& renderer) : renderer_(renderer) {}

    void renderGuiItem(velmor::ActorRenderContext& context, const velmor::ItemStack& item, float x, float y,
                       bool showEnchant, float scale, float alpha) override;

private:
    GameRenderer& renderer_;
};

} // namespace sandbox
