#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/detours/GameHook.h"
#include "core/host/Actor.h"
#include "core/host/ActorAccess.h"
#include "core/host/BlockRegion.h"
#include "core/host/Components.h"
#include "core/host/EntityAccess.h"
#include "core/host/GameFunctions.h"
#include "core/host/Items.h"
#include "core/host/MatrixMath.h"
#include "core/host/Render.h"
#include "modules/FindModule.h"
#include "modules/gameplay/world/BlockOutline.h"
#include "modules/gameplay/world/FogColor.h"
#include "modules/gameplay/world/FullBright.h"
#include "modules/gameplay/world/HurtColor.h"
#include "modules/gameplay/world/LowFire.h"
#include "modules/gameplay/world/Nametag.h"
#include "modules/gameplay/world/NightMode.h"
#include "modules/gameplay/world/NoAnimTextures.h"
#include "modules/gameplay/world/NoRender.h"
#include "modules/gameplay/world/TNTTimer.h"
#include "modules/gameplay/world/TimeChanger.h"
#include "modules/gameplay/world/WeatherChanger.h"
#include "ui/RenderFrame.h"
#include "ui/WorldBatch.h"

#include <string>

namespace velmor {
namespace {

/// For sky and fog alike; false if the game's own colour is to stand.
bool replaceSkyColor(Color& color) {
    if (findEnabled<NightMode>() != nullptr) {
        color = {0, 0, 0.2F, 1};
        return true;
    }
    const FogColor* const fog = findEnabled<FogColor>();
    if (fog != nullptr) {
        color = fog->currentColor();
    }
    return fog != nullptr;
}

Color* detourSkyColor(Color* result, Dimension* dimension, float brightness) {
    return replaceSkyColor(*result) ? result : trampoline<game::skyColor>()(result, dimension, brightness);
}

Color* detourFogColor(Color* result, Dimension* dimension, float brightness) {
    return replaceSkyColor(*result) ? result : trampoline<game::fogColor>()(result, dimension, brightness);
}

bool detourStarBrightness(Dimension* dimension) {
    return findEnabled<NightMode>() != nullptr || trampoline<game::skyIsDark>()(dimension);
}

float detourTimeOfDay(Dimension* dimension, std::int32_t ticks, float partialTick) {
    const TimeChanger* const time = findEnabled<TimeChanger>();
    return time != nullptr ? readRelaxed(time->modifier) : trampoline<game::timeOfDay>()(dimension, ticks, partialTick);
}

float detourGamma(GameOptions* options) {
    const FullBright* const light = findEnabled<FullBright>();
    return light != nullptr ? readRelaxed(light->gamma) : trampoline<game::gammaOption>()(options);
}

/// It is cold enough for snow below some value.
float detourWeather(Dimension* dimension, const Vec3* position) {
    const WeatherChanger* const weather = findEnabled<WeatherChanger>();
    return weather != nullptr && readRelaxed(weather->snow)
               ? 0
               : trampoline<game::precipitationTemperature>()(dimension, position);
}

bool seesClearly(const LocalPlayer* player) {
    constexpr std::int32_t blindness = 15;
    constexpr std::int32_t darkness = 30;
    return player == nullptr || (!hasEffect(*player, blindness) && !hasEffect(*player, darkness));
}

void detourFogDistance(FogState* fog, float renderDistance) {
    constexpr float beyondSight = 1000;
    trampoline<game::setFogDistance>()(fog, renderDistance);
    const NoRender* const module = findEnabled<NoRender>();
    if (module != nullptr && readRelaxed(module->fog) && seesClearly(readLocalPlayer())) {
        *fog = {beyondSight, beyondSight};
    }
}

void detourPortalOverlay(void* renderer, UiRenderContext* context) {
    const NoRender* const module = findEnabled<NoRender>();
    if (module == nullptr || !readRelaxed(module->portalOverlay)) {
        trampoline<game::drawPortalOverlay>()(renderer, context);
    }
}

std::int32_t detourAnimTexture(void* atlas) {
    NoAnimTextures* const module = findEnabled<NoAnimTextures>();
    return module != nullptr && !module->takeUpdate() ? 0 : trampoline<game::updateAnimatedTextures>()(atlas);
}

Color* detourOverlayColor(Color* result, Actor* actor) {
    Color* const color = trampoline<game::hurtOverlayColor>()(result, actor);
    const HurtColor* const module = findEnabled<HurtColor>();
    if (module != nullptr && color != nullptr && actor != nullptr && actor->hurtTime > 0) {
        *color = module->currentColor();
    }
    return color;
}

void* detourFireOverlay(ActorRenderContext* context, const BlockRecord* block) {
    constexpr std::uint16_t fire = 51;
    void* const result = trampoline<game::drawBlockOverlay>()(context, block);
    const LowFire* const module = findEnabled<LowFire>();
    if (module != nullptr && !module->noFire && block->id == fire) {
        translate(context->screenContext->matrices->top(), {0, -module->height, 0});
    }
    return result;
}

void detourNametagParams(void* renderer, NametagParameters* parameters) {
    if (const Nametag* const module = findEnabled<Nametag>()) {
        module->change(*parameters);
    }
    trampoline<game::drawNametag>()(renderer, parameters);
}

bool detourBlockOutline(void* renderer, ScreenContext* context, const BlockPosition* block) {
    const bool isDrawn = trampoline<game::drawBlockOutline>()(renderer, context, block);
    const BlockOutline* const module = findEnabled<BlockOutline>();
    if (!isDrawn || module == nullptr || renderFrame.materialWorldFill == nullptr) {
        return isDrawn;
    }
    const LocalPlayer* const player = readLocalPlayer();
    BlockRegion* const region = player == nullptr || player->level == nullptr ? nullptr : getRegion(*player);
    if (region != nullptr && (module->outline || module->overlay)) {
        beginWorldFrame(context);
        module->draw(fromCamera(region->getVisualShape(player->level->hitResult.block)));
    }
    return false;
}

void detourTntNameTag(Actor* tnt) {
    if (const TNTTimer* const timer = findEnabled<TNTTimer>()) {
        if (const auto* const fuse = getComponent<FuseComponent>(*tnt)) {
            tnt->nameTag = (timer->timeOnly ? "" : scrambled<"Time: ">()) + std::to_string(fuse->ticks / 20 + 1);
        }
    } else if (!tnt->nameTag.empty()) {
        tnt->nameTag.clear();
    }
    trampoline<game::updatePrimedTnt>()(tnt);
}

} // namespace

void installWorldDetours() {
    installHook<game::skyColor, detourSkyColor>();
    installHook<game::fogColor, detourFogColor>();
    installHook<game::skyIsDark, detourStarBrightness>();
    installHook<game::timeOfDay, detourTimeOfDay>();
    installHook<game::gammaOption, detourGamma>();
    installHook<game::precipitationTemperature, detourWeather>();
    installHook<game::updateAnimatedTextures, detourAnimTexture>();
    installHook<game::hurtOverlayColor, detourOverlayColor>();
    installHook<game::drawBlockOverlay, detourFireOverlay>();
    installHook<game::setFogDistance, detourFogDistance>();
    installHook<game::drawPortalOverlay, detourPortalOverlay>();
    installHook<game::drawNametag, detourNametagParams>();
    installHook<game::drawBlockOutline, detourBlockOutline>();
    installHook<game::updatePrimedTnt, detourTntNameTag>();
}

} // namespace velmor
