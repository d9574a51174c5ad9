#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/base/Scrambled.h"
#include "core/detours/GameHook.h"
#include "core/host/Actor.h"
#include "core/host/Components.h"
#include "core/host/EntityAccess.h"
#include "core/host/GameFunctions.h"
#include "core/host/Items.h"
#include "core/host/Render.h"
#include "modules/FindModule.h"
#include "modules/gameplay/items/ProjectileScaler.h"
#include "modules/gameplay/world/FogColor.h"
#include "modules/gameplay/world/FullBright.h"
#include "modules/gameplay/world/HurtColor.h"
#include "modules/gameplay/world/LowFire.h"
#include "modules/gameplay/world/NightMode.h"
#include "modules/gameplay/world/NoAnimTextures.h"
#include "modules/gameplay/world/TNTTimer.h"
#include "modules/gameplay/world/TimeChanger.h"
#include "modules/gameplay/world/WeatherChanger.h"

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
        float* const m = context->screenContext->matrices->top().m;
        for (int i = 0; i < 4; ++i) {
            m[12 + i] -= m[4 + i] * module->height;
        }
    }
    return result;
}

/// A matrix of the game's stack, with axes of another length; popped at the end.
class ScaledMatrix {
public:
    ScaledMatrix(MatrixStack& stack, float scale) : stack_(stack) {
        stack.matrices.push_back(stack.top());
        for (int i = 0; i < 12; ++i) {
            stack.top().m[i] *= scale;
        }
    }
    ~ScaledMatrix() {
        stack_.changed = true;
        stack_.matrices.pop_back();
    }
    ScaledMatrix(const ScaledMatrix&) = delete;
    ScaledMatrix& operator=(const ScaledMatrix&) = delete;

private:
    MatrixStack& stack_;
};

bool isProjectile(const Actor& actor) {
    const auto* const type = getComponent<ActorTypeComponent>(actor);
    return type != nullptr && (type->type & ActorTypeComponent::projectileBit) != 0;
}

void detourProjectile(void* renderer, std::shared_ptr<void>* model, Actor* actor, ActorRenderContext* context) {
    auto* const draw = trampoline<game::renderActor>();
    const ProjectileScaler* const module = findEnabled<ProjectileScaler>();
    if (module == nullptr || actor == nullptr || readLocalPlayer() == nullptr || !isProjectile(*actor)) {
        draw(renderer, model, actor, context);
        return;
    }
    const ScaledMatrix scaled(*context->screenContext->matrices, module->scale);
    draw(renderer, model, actor, context);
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
    installHook<game::renderActor, detourProjectile>();
    installHook<game::updatePrimedTnt, detourTntNameTag>();
}

} // namespace velmor
