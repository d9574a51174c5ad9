#include "modules/gameplay/world/BlockOverlay.h"

#include "core/Client.h"
#include "core/ClientPaths.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/BlockRegion.h"
#include "core/host/Game.h"
#include "core/host/World.h"
#include "ui/RenderFrame.h"
#include "ui/WorldBatch.h"

#include <fmt/format.h>

namespace velmor {

BlockOverlay::BlockOverlay()
    : FileModule(0, "Displays an image at the block you're looking at", "image", "overlay.png") {
    addColor("Color", "", &color);
    addBool("Full block", "Covers the full block instead of just the side you're looking at", &fullBlock);
}

std::filesystem::path BlockOverlay::folder() const {
    return ClientPaths::blockOverlay();
}

std::string BlockOverlay::missingFileText() const {
    return fmt::format("Custom overlay file not found: {}! Please add the file or a custom image and set it via "
                       ".setoverlay! Folder has been copied to your clipboard",
                       fileName());
}

void BlockOverlay::onRenderWorld() {
    /// So far outside the block that it doesn't hide the picture, nor does what BlockOutline draws.
    constexpr float margin = 0.007F;
    const LocalPlayer* const player = readLocalPlayer();
    const Level* const level = player == nullptr ? nullptr : player->level;
    BlockRegion* const region = level == nullptr ? nullptr : getRegion(*player);
    if (region == nullptr || level->hitResult.kind != HitKind::Block) {
        return;
    }
    const ResourceKey* const picture = picture_.find();
    TextureStore* const textures = client.gameClient->textures;
    if (picture == nullptr || textures == nullptr) {
        return;
    }
    const Box shape = grown(fromCamera(region->getVisualShape(level->hitResult.block)), margin);
    setShaderColor(1, 1, 1, 1);
    WorldBatch batch(Primitive::Triangles, renderFrame.materialWorldTextured, textures->get(*picture, false));
    batch.color(color);
    for (const Face face : allFaces) {
        if (fullBlock || face == static_cast<Face>(level->hitResult.face)) {
            batch.texturedFace(shape, face);
        }
    }
}

} // namespace velmor
