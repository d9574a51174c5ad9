// What the world looks like and where it is seen from: bodies of core/host/functions/World.inc, and the level's render,
// which calls them.

#include "core/host/Components.h"
#include "core/host/GameOptions.h"
#include "core/host/Items.h"
#include "sandbox/entries/Entries.h"
#include "sandbox/entries/PatchSites.h"
#include "sandbox/game/Game.h"
#include "sandbox/game/Orientation.h"
#include "sandbox/world/MapColors.h"
#include "sandbox/world/WorldOps.h"

#include <algorithm>
#include <cmath>

namespace {

using sandbox::Game;
using sandbox::Mob;
using velmor::Color;
using velmor::Matrix4;
using velmor::Vec2;
using velmor::Vec3;

constexpr float pi = 3.14159265F;
constexpr std::int32_t dayTicks = 24000;
constexpr float degreesPerPixel = 0.125F;
constexpr float hurtLeanDegrees = 14;
constexpr float hurtTicks = 10;
constexpr std::int32_t explosionSound = 48;

/// From 0 at night to 1 by day.
float lightOfDay(float timeOfDay) {
    return std::clamp(std::cos(timeOfDay * 2 * pi) * 2 + 0.5F, 0.0F, 1.0F);
}

Color scaled(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

Vec3 between(Vec3 from, Vec3 to, float part) {
    return {from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part, from.z + (to.z - from.z) * part};
}

void setUpCamera(Game& game) {
    auto* const options = game.client.getOptions();
    velmor::LocalPlayer& player = *game.player();
    sandbox::Camera& camera = game.camera = sandbox::Camera{};
    sandbox::ViewRecord& view = game.view;
    const float partialTick = game.partialTick();
    for (velmor::Actor* const actor : game.level->actors) {
        velmor::ActorState& state = actor->state;
        state.renderPosition = between(state.previousPosition, state.position, partialTick);
    }
    view.perspective = velmor::game_cameraPerspective(options);
    camera.perspective = static_cast<sandbox::Perspective>(std::clamp(view.perspective, 0, 2));
    camera.position = player.state.renderPosition;
    camera.fieldOfViewDegrees = view.fieldOfView = velmor::game_fieldOfView(&game.renderer, partialTick, true);
    game.cameraRecord.orientation = sandbox::orientationOf(player.rotation);
    velmor::game_updateCameraRotation(&game.cameraRecord);
    if (game.client.options.at(velmor::optionId::viewBobbing).boolValue) {
        camera.bob.y = view.bob = bobHeight(std::sin(game.client.player->walked * pi));
    }
    hurtCamera(&camera);
    if (camera.perspective != sandbox::Perspective::FirstPerson) {
        const float side = camera.perspective == sandbox::Perspective::Back ? -1 : 1;
        const Vec3 look = sandbox::lookDirection(camera.yawDegrees, camera.pitchDegrees);
        const Vec3 away{look.x * side, look.y * side, look.z * side};
        if (const auto wall = game.world->raycast(camera.position, away, camera.distance)) {
            camera.distance = std::max(wall->distance - 0.2F, 0.0F);
        }
    }
    view.cameraPosition = camera.origin();
    view.cameraRoll = camera.rollDegrees;
    const float aspect = game.gui.windowSize.x / game.gui.windowSize.y;
    game.levelRender = {camera.view(), camera.projection(aspect), camera.origin()};
    game.renderer.list.worldProjection = camera.worldProjection(aspect);
    game.renderer.list.handProjection = sandbox::perspective(70, aspect, 0.05F, 10);
}

void lightUp(Game& game) {
    auto* const dimension = game.dimension.get();
    sandbox::ViewRecord& view = game.view;
    sandbox::DrawList& list = game.renderer.list;
    view.timeOfDay = velmor::game_timeOfDay(dimension, game.level->time, game.partialTick());
    const float light = lightOfDay(view.timeOfDay);
    view.skyColor = list.clearColor = *velmor::game_skyColor(&view.skyColor, dimension, light);
    view.fogColor = list.fogColor = *velmor::game_fogColor(&view.fogColor, dimension, light);
    velmor::game_setFogDistance(&game.fog, game.client.options.at(sandbox::optionNumber::renderDistance).value);
    view.fogStart = list.fogStart = game.fog.start;
    view.fogEnd = list.fogEnd = game.fog.end;
    view.skyIsDark = velmor::game_skyIsDark(dimension);
    view.gamma = velmor::game_gammaOption(game.client.getOptions());
    list.brightness = std::clamp(0.2F + 0.8F * light + (view.gamma - 0.5F) * 0.4F, 0.05F, 1.5F);
    view.temperature = velmor::game_precipitationTemperature(dimension, &game.camera.position);
    if (dimension->weather.rainLevel > 0) {
        view.precipitation = view.temperature < 0.15F ? "snow" : "rain";
    }
}

/// Of the middle of an actor's feet, from the camera.
Vec3 feetOf(const Game& game, const velmor::Actor& actor) {
    const Vec3 origin = game.camera.origin();
    const Vec3& place = actor.state.renderPosition;
    return {place.x - origin.x, place.y - actor.size.eyeHeight - origin.y, place.z - origin.z};
}

void drawNameTag(Game& game, const velmor::Actor& actor) {
    if (actor.nameTag.empty() || !nametagIsDrawn(&actor == game.player())) {
        return;
    }
    const float height = actor.typeRecord->name == "tnt" ? 1.2F : 2.1F;
    Vec3 feet = actor.state.position;
    feet.y -= actor.size.eyeHeight;
    velmor::NametagParameters parameters{actor.nameTag, feet, {1, 1, 1, 1}, {0, 0, 0, 0.25F}, height};
    velmor::game_drawNametag(&game.renderer, &parameters);
}

void drawFigure(Game& game, velmor::Actor& actor, velmor::ActorRenderContext& context) {
    std::shared_ptr<void> model;
    const sandbox::GameRenderer::Pushed pushed(game.renderer, sandbox::translation(feetOf(game, actor)));
    velmor::game_renderActor(&game.renderer, &model, &actor, &context);
}

void drawDroppedItem(Game& game, Mob& item, velmor::ActorRenderContext& context) {
    item.spinDegrees = std::fmod((static_cast<float>(game.ticks) + game.partialTick()) * 3, 360.0F);
    const sandbox::GameRenderer::Pushed pushed(game.renderer, Matrix4{});
    Vec3 middle = feetOf(game, item);
    middle.y += item.item.isBlock ? sandbox::droppedSize(item.item.name) / 2 : 0.03F;
    velmor::ItemRenderRecord record{&item, &item.item, item.spinDegrees, middle};
    velmor::game_renderDroppedItem(&game.renderer, &context, &record);
}

void drawParticles(Game& game, const Mob& mob) {
    if (game.client.options.isOn(velmor::optionId::noParticles)) {
        return;
    }
    const Vec3 place = mob.state.position;
    const auto flying = [&](std::int32_t begun) { return static_cast<float>(begun) + game.partialTick(); };
    if (mob.hurtTime > 0) {
        sandbox::appendParticles(game.renderer.list, {place.x, place.y - 0.4F, place.z}, {0.5F, 0.08F, 0.08F, 1},
                                 flying(static_cast<std::int32_t>(hurtTicks) - mob.hurtTime), game.camera.origin());
    } else if (mob.typeRecord->name == "tnt") {
        sandbox::appendParticles(game.renderer.list, {place.x, place.y + 1, place.z}, {0.3F, 0.3F, 0.3F, 0.8F},
                                 flying(static_cast<std::int32_t>(game.ticks % 10)), game.camera.origin());
    }
}

void drawActors(Game& game, velmor::ActorRenderContext& context) {
    const auto draw = [&](velmor::Actor& actor, const auto& render) {
        game.view.actors.emplace_back().id = actor.runtimeId;
        game.view.actors.back().type = actor.typeRecord->name;
        render();
        drawNameTag(game, actor);
    };
    if (!game.client.options.isOn(velmor::optionId::noEntities)) {
        for (const auto& mob : game.mobs) {
            draw(*mob, [&] {
                mob->typeRecord->name == "item" ? drawDroppedItem(game, *mob, context)
                                                : drawFigure(game, *mob, context);
            });
        }
        if (game.view.perspective != 0) {
            draw(*game.player(), [&] { drawFigure(game, *game.player(), context); });
        }
    }
    for (const auto& mob : game.mobs) {
        drawParticles(game, *mob);
    }
    const velmor::BlockPosition& chest = game.chest;
    if (!game.client.options.isOn(velmor::optionId::noBlockEntities) &&
        game.world->blockAt(chest.x, chest.y, chest.z) == sandbox::Block::Chest) {
        sandbox::appendChest(game.renderer.list, chest, game.camera.origin());
    }
}

void drawAimedBlock(Game& game, velmor::ScreenContext* context) {
    velmor::HitResult& hit = game.level->hitResult;
    hit = game.aim ? *game.aim : game.lookFrom(game.camera.position, game.player()->rotation);
    if (hit.kind == velmor::HitKind::Block && velmor::game_drawBlockOutline(&game.renderer, context, &hit.block)) {
        game.view.blockOutline = true;
        sandbox::appendBlockOutline(game.renderer.list, game.region->getVisualShape(hit.block), game.camera.origin(),
                                    {0, 0, 0, 0.4F});
    }
}

void drawFirstPerson(Game& game, velmor::ActorRenderContext& context) {
    if (game.view.perspective != 0) {
        return;
    }
    {
        const sandbox::GameRenderer::Pushed hand(game.renderer, Matrix4{});
        velmor::game_renderFirstPersonItem(&game.renderer, &context, 1);
    }
    const sandbox::Player& player = *game.client.player;
    // A unit square over the whole GUI, with its second axis upwards.
    const Vec2 size = game.gui.guiSize;
    const Matrix4 square{{size.x, 0, 0, 0, 0, -size.y, 0, 0, 0, 0, 1, 0, 0, size.y, 0, 1}};
    if (player.onFire) {
        const sandbox::GameRenderer::Pushed overlay(game.renderer, square);
        overlayFire(&context);
    }
    if (player.headBlock != 0) {
        const sandbox::GameRenderer::Pushed overlay(game.renderer, square);
        const velmor::BlockRecord block{player.headBlock, {}, {}};
        overlayBlock(&context, &block);
    }
}

} // namespace

extern "C" void turnCameraByHurt(void* camera) {
    const auto left = static_cast<float>(sandbox::game().player()->hurtTime);
    static_cast<sandbox::Camera*>(camera)->rollDegrees =
        std::sin(std::min(left / hurtTicks, 1.0F) * pi) * hurtLeanDegrees;
}

namespace velmor {
extern "C" {

void* body_renderLevel(void* /*renderer*/, ScreenContext* context, void* /*frame*/) {
    Game& game = sandbox::game();
    ActorRenderContext actorContext{context, &game.client, &game.renderer.fonts};
    setUpCamera(game);
    lightUp(game);
    drawActors(game, actorContext);
    drawAimedBlock(game, context);
    drawFirstPerson(game, actorContext);
    return nullptr;
}

Color* body_fogColor(Color* result, Dimension* /*dimension*/, float brightness) {
    *result = scaled({0.75F, 0.85F, 1, 1}, brightness * 0.95F + 0.05F);
    return result;
}

Color* body_skyColor(Color* result, Dimension* /*dimension*/, float brightness) {
    *result = scaled({0.47F, 0.65F, 1, 1}, brightness);
    return result;
}

float body_timeOfDay(Dimension* /*dimension*/, std::int32_t ticks, float partialTick) {
    const float day = (static_cast<float>(ticks % dayTicks) + partialTick) / static_cast<float>(dayTicks) - 0.25F;
    return day - std::floor(day);
}

bool body_skyIsDark(Dimension* /*dimension*/) {
    return lightOfDay(sandbox::game().view.timeOfDay) < 0.5F;
}

float body_precipitationTemperature(Dimension* /*dimension*/, const Vec3* position) {
    const auto x = static_cast<int>(std::floor(position->x));
    const auto z = static_cast<int>(std::floor(position->z));
    return sandbox::game().world->biomeAt(x, z).temperature;
}

void body_setFogDistance(FogState* fog, float renderDistance) {
    *fog = {renderDistance * 0.6F, renderDistance};
}

std::int32_t body_updateAnimatedTextures(void* /*atlas*/) {
    return ++sandbox::game().animationTick;
}

bool body_drawBlockOutline(void* /*renderer*/, ScreenContext* /*context*/, const BlockPosition* /*block*/) {
    return !sandbox::game().client.options.at(optionId::hideHud).boolValue;
}

void body_updatePrimedTnt(Actor* tnt) {
    Game& game = sandbox::game();
    auto& fuse = game.entities->ensure<FuseComponent>(tnt->entity);
    if (--fuse.ticks <= 0) {
        game_playLevelSound(tnt->dimension, explosionSound, &tnt->state.position, false);
        game.entities->destroy(tnt->entity);
    }
}

float body_gammaOption(GameOptions* options) {
    return game_findOption(options, sandbox::optionNumber::gamma)->value;
}

float body_fieldOfView(void* /*renderer*/, float /*partialTick*/, bool /*withEffects*/) {
    return clampFieldOfView(game_findOption(sandbox::game().client.getOptions(), optionId::fieldOfView)->value);
}

std::int32_t body_cameraPerspective(GameOptions* options) {
    return static_cast<std::int32_t>(game_findOption(options, sandbox::optionNumber::perspective)->value);
}

void body_updateCameraRotation(CameraRecord* camera) {
    Game& game = sandbox::game();
    const Rotation look = sandbox::lookOf(camera->orientation);
    game.camera.pitchDegrees = game.view.cameraPitch = look.pitch;
    game.camera.yawDegrees = game.view.cameraYaw = look.yaw;
}

void body_turnView(CameraRecord* /*camera*/, const Vec2* delta) {
    LocalPlayer& player = *sandbox::game().player();
    Vec2 rotation{player.rotation.pitch, player.rotation.yaw};
    const Vec2 turn{delta->y * degreesPerPixel, delta->x * degreesPerPixel};
    addTurn(&rotation, &turn);
    player.rotation.pitch = std::clamp(rotation.x, -90.0F, 90.0F);
    player.rotation.yaw = std::remainder(rotation.y, 360.0F);
}

void body_sampleMapColors(BlockRegion* region, std::int32_t /*detail*/, const BlockPosition* from,
                          const BlockPosition* /*to*/, std::int32_t width, std::int32_t depth,
                          std::vector<MapColor>* colors) {
    const auto& own = static_cast<const sandbox::Region&>(*region);
    const std::int32_t west = from->x - width / 2;
    const std::int32_t north = from->z - depth / 2;
    for (std::int32_t i = 0; i < width * depth; ++i) {
        const std::int32_t x = west + i % width;
        const std::int32_t z = north + i / width;
        const auto color = own.isLoaded({chunkOf(x), chunkOf(z)}) ? sandbox::mapColor(own.world(), x, z) : std::nullopt;
        if (color) {
            (*colors)[static_cast<std::size_t>(i)] = {*color, 1};
        }
    }
}

Color* body_hurtOverlayColor(Color* result, Actor* actor) {
    *result = actor->hurtTime > 0 ? Color{1, 0, 0, 0.6F} : Color{};
    return result;
}

void body_drawNametag(void* /*renderer*/, NametagParameters* parameters) {
    sandbox::ActorView& actor = sandbox::game().view.actors.back();
    actor.nameTagColor = parameters->textColor;
    actor.nameTagHeight = parameters->height;
    const Vec3 place{parameters->position.x, parameters->position.y + parameters->height, parameters->position.z};
    game_drawNameText(parameters, &parameters->text, &place);
}

} // extern "C"
} // namespace velmor
