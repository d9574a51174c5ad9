// Actors, items, hands, overlays and sounds: bodies of core/host/functions/Items.inc.

#include "core/host/Items.h"

#include "sandbox/entries/Entries.h"
#include "sandbox/entries/PatchSites.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/Glint.h"
#include "sandbox/game/MobEffects.h"
#include "sandbox/world/WorldOps.h"

#include <cmath>
#include <utility>

namespace {

using sandbox::Game;
using sandbox::lightningType;

constexpr float pi = 3.14159265F;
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

sandbox::ItemLook lookOf(const velmor::ItemStack& item) {
    return {item.name, item.enchanted, sandbox::glintLight()};
}

/// Turns it about an axis of its own.
void turn(velmor::Matrix4& matrix, float degrees, velmor::Vec3 axis) {
    matrix = sandbox::multiply(matrix, sandbox::rotation(degrees, axis));
}

/// Chooses the picture of the block, and draws it with the matrix that is on top of the stack by then.
void drawOverlay(void* context, const velmor::BlockRecord& block) {
    Game& game = sandbox::game();
    velmor::game_drawBlockOverlay(static_cast<velmor::ActorRenderContext*>(context), &block);
    (block.id == fireBlock ? game.view.fireOverlay : game.view.blockOverlay) = game.renderer.matrices.top();
    if (auto picture = std::exchange(game.overlay, {})) {
        game.renderer.addToInterface({std::move(*picture), {}, sandbox::DrawnBy::Game});
    }
}

void move(velmor::Matrix4& matrix, velmor::Vec3 by) {
    matrix = sandbox::multiply(matrix, sandbox::translation(by));
}

} // namespace

extern "C" {

void drawFireOverlay(void* context) {
    const velmor::BlockRecord fire{fireBlock, {}, {}};
    drawOverlay(context, fire);
}

void drawHeadBlockOverlay(void* context, const void* block) {
    drawOverlay(context, *static_cast<const velmor::BlockRecord*>(block));
}

void thrustHand(velmor::Matrix4* hand, float progress) {
    const float reach = std::sin(progress * pi);
    move(*hand, {-0.35F * reach, 0.15F * std::sin(progress * 2 * pi), -0.25F * reach});
}

void turnHand(velmor::Matrix4* hand, float progress, float degrees) {
    const float angle = std::sin(progress * pi) * degrees;
    turn(*hand, angle * 0.3F, {0, 1, 0});
    turn(*hand, angle, {1, 0, 0});
}

void moveToDroppedItem(velmor::Matrix4* matrix, const velmor::ItemRenderRecord* record) {
    // It hangs a little over the ground, and a flat one stands.
    constexpr float gap = 0.1F;
    const float upright = record->item->isBlock ? 0 : sandbox::droppedSize(record->item->name) / 2;
    move(*matrix, {record->position.x, record->position.y + gap + upright, record->position.z});
}

void raiseDroppedItem(velmor::Matrix4* matrix, float height) {
    move(*matrix, {0, height, 0});
}

void rotateMatrix(velmor::Matrix4* out, const velmor::Matrix4* in, float radians, const velmor::Vec3* axis) {
    *out = sandbox::multiply(*in, sandbox::rotation(radians * 180 / pi, *axis));
}

void tiltDroppedItem(velmor::Matrix4* matrix, const velmor::ItemRenderRecord* record) {
    // Flat ones lean back, towards who looks down on them.
    constexpr float leanDegrees = -15;
    turn(*matrix, record->item->isBlock ? 0 : leanDegrees, {1, 0, 0});
}

} // extern "C"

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
        } else if (view.type == lightningType) {
            sandbox::appendLightning(list, origin, origin);
        } else {
            sandbox::appendActor(
                list, {view.type, origin, actor->rotation.yaw, actor->rotation.pitch, stride, view.overlay}, origin);
        }
    });
}

void body_renderDroppedItem(void* /*renderer*/, void* /*context*/, ItemRenderRecord* record) {
    Game& game = sandbox::game();
    sandbox::ActorView& view = game.view.actors.back();
    Matrix4& matrix = game.renderer.matrices.top();
    const float radians = record->spinDegrees * pi / 180;
    placeDroppedItem(&matrix, record, radians, std::sin(radians * 2));
    view.matrix = matrix;
    view.spin = record->spinDegrees;
    drawInWorld(game, [&](sandbox::DrawList& list, Vec3 /*origin*/) {
        sandbox::appendDroppedItem(list, lookOf(*record->item), Matrix4{});
    });
}

void body_renderFirstPersonItem(void* /*renderer*/, ActorRenderContext* context, std::uint32_t flags) {
    Game& game = sandbox::game();
    const float swing = game.client.player->swingProgress(game.partialTick());
    if (swing > 0) {
        swingHand(&game.renderer.matrices.top(), swing);
    }
    game_renderHandItem(context, &game.client.player->heldItem(), flags);
}

void body_renderHandItem(ActorRenderContext* /*context*/, const ItemStack* item, std::uint32_t /*flags*/) {
    Game& game = sandbox::game();
    game.view.handMatrix = game.renderer.matrices.top();
    sandbox::appendHand(game.renderer.list, lookOf(*item), *game.view.handMatrix);
}

void* body_drawBlockOverlay(ActorRenderContext* /*context*/, const BlockRecord* block) {
    const std::string path = block->id == fireBlock ? "textures/blocks/fire_0" : "textures/misc/underwater";
    sandbox::ImageOp image{path, {0, 0}, {1, 1}, {0, 1}, {1, -1}};
    image.alpha = 0.7F;
    sandbox::game().overlay = std::move(image);
    return nullptr;
}

const MobEffect* body_findMobEffect(std::int32_t id) {
    return sandbox::findMobEffect(id);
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
