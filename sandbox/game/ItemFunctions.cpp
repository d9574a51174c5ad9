// Actors, items, hands, overlays and sounds: bodies of core/host/functions/Items.inc.

#include "core/host/Items.h"

#include "sandbox/entries/Entries.h"
#include "sandbox/entries/PatchSites.h"
#include "sandbox/game/Game.h"
#include "sandbox/world/WorldOps.h"

#include <array>
#include <utility>

namespace {

using sandbox::Game;

constexpr std::uint16_t fireBlock = 51;

/// Draws something that stands at the origin of the matrix on top of the stack.
template <typename Append>
void drawInWorld(Game& game, const Append& append) {
    sandbox::DrawList drawn;
    append(drawn, game.camera.origin());
    for (sandbox::DrawOp& op : drawn.world) {
        game.renderer.add(std::move(op));
    }
}

} // namespace

extern "C" void drawFireOverlay(void* context) {
    const velmor::BlockRecord fire{fireBlock, {}, {}};
    velmor::game_drawBlockOverlay(static_cast<velmor::ActorRenderContext*>(context), &fire);
}

namespace velmor {
extern "C" {

void body_renderActor(void* /*renderer*/, std::shared_ptr<void>* /*model*/, Actor* actor,
                      ActorRenderContext* /*context*/) {
    Game& game = sandbox::game();
    sandbox::ActorView& view = game.view.actors.back();
    view.matrix = game.renderer.matrices.top();
    view.overlay = *game_hurtOverlayColor(&view.overlay, actor);
    const float stride = view.type == "player" ? game.client.player->walked * 2 : 0;
    drawInWorld(game, [&](sandbox::DrawList& list, Vec3 origin) {
        if (view.type == "tnt") {
            sandbox::appendTnt(list, origin, 0, 1, origin);
        } else {
            sandbox::appendActor(
                list, {view.type, origin, actor->rotation.yaw, actor->rotation.pitch, stride, view.overlay}, origin);
        }
    });
}

void body_renderDroppedItem(void* /*renderer*/, void* /*context*/, ItemRenderRecord* record) {
    Game& game = sandbox::game();
    sandbox::ActorView& view = game.view.actors.back();
    view.matrix = game.renderer.matrices.top();
    view.spin = record->spinDegrees;
    drawInWorld(game, [&](sandbox::DrawList& list, Vec3 origin) {
        sandbox::appendDroppedItem(list, record->item->name, origin, record->spinDegrees, origin);
    });
}

void body_renderFirstPersonItem(void* /*renderer*/, ActorRenderContext* context, std::uint32_t flags) {
    game_renderHandItem(context, &sandbox::game().client.player->heldItem(), flags);
}

void body_renderHandItem(ActorRenderContext* /*context*/, const ItemStack* item, std::uint32_t /*flags*/) {
    Game& game = sandbox::game();
    game.view.handMatrix = game.renderer.matrices.top();
    sandbox::appendHand(game.renderer.list, item->name, *game.view.handMatrix);
}

void* body_drawBlockOverlay(ActorRenderContext* /*context*/, const BlockRecord* block) {
    Game& game = sandbox::game();
    if (block->id == fireBlock) {
        game.view.fireOverlay = game.renderer.matrices.top();
    } else {
        game.view.blockOverlay = game.renderer.matrices.top();
    }
    const std::string path = block->id == fireBlock ? "textures/blocks/fire_0" : "textures/misc/underwater";
    sandbox::ImageOp image{path, {0, 0}, {1, 1}, {0, 1}, {1, -1}};
    image.alpha = 0.7F;
    game.renderer.addToInterface({std::move(image), {}, sandbox::DrawnBy::Game});
    return nullptr;
}

void body_playSoundEvent(Level* /*level*/, std::int32_t event, const Vec3* /*position*/, std::int32_t /*data*/,
                         bool /*global*/) {
    sandbox::game().sounds.push_back(std::to_string(event));
}

void body_playSoundAt(Level* /*level*/, const std::string* name, const Vec3* /*position*/, float /*volume*/,
                      float /*pitch*/) {
    sandbox::game().sounds.push_back(*name);
}

void body_playLevelSound(Dimension* /*dimension*/, std::int32_t event, const Vec3* /*position*/, bool /*global*/) {
    sandbox::game().sounds.push_back(std::to_string(event));
}

void body_playUiSound(GameClient* /*gameClient*/, const std::string* name, float /*volume*/, float /*pitch*/) {
    sandbox::game().sounds.push_back(*name);
}

} // extern "C"
} // namespace velmor
