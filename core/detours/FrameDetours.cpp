#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"
#include "core/detours/FramePass.h"
#include "core/detours/GameHook.h"
#include "core/host/Actor.h"
#include "core/host/Components.h"
#include "core/host/EntityAccess.h"
#include "core/host/GameFunctions.h"
#include "hive/HiveSession.h"
#include "modules/ModuleManager.h"
#include "ui/RenderFrame.h"

#include <optional>

namespace velmor {
namespace {

/// Made in the first frame.
std::optional<FramePass> pass;

void* detourFrame(ScreenView* view, UiRenderContext* context) {
    if (!pass) {
        pass.emplace();
    }
    pass->before(view, context);
    void* const result = trampoline<game::renderScreen>()(view, context);
    pass->after(view, context);
    return result;
}

void* detourWorld(void* renderer, ScreenContext* context, void* frame) {
    client.worldRendered = true;
    void* const result = trampoline<game::renderLevel>()(renderer, context, frame);
    beginWorldFrame(context);
    moduleManager().fireRenderWorld();
    return result;
}

void detourFrameTick(void* renderer) {
    trampoline<game::endWorldFrame>()(renderer);
    const std::int64_t now = steadyMillis();
    client.frameTimes.add(now);
    client.frameTimes.dropOld(now);
    client.leftClicks.dropOld(now);
    client.rightClicks.dropOld(now);
}

void detourTick(GameMain* main) {
    trampoline<game::updateGame>()(main);
    const LocalPlayer* const player = readLocalPlayer();
    GameMode* const gameMode = readRelaxed(client.gameMode);
    // What the record has may be that of a world that was left since.
    if (player != nullptr && gameMode != nullptr && player->gameMode == gameMode) {
        moduleManager().fireTick(gameMode);
    }
    hiveSession().onDetectionTick();
}

void detourContainer(ContainerScreenController* controller) {
    moduleManager().fireContainerEvent(controller);
    trampoline<game::updateContainerScreen>()(controller);
}

void* detourMoveInput(void* input, void* player) {
    void* const result = trampoline<game::updateMoveInput>()(input, player);
    const LocalPlayer* const localPlayer = readLocalPlayer();
    moduleManager().fireMoveInput(localPlayer == nullptr ? nullptr : getComponent<MoveInputComponent>(*localPlayer));
    return result;
}

void detourActorUpdate(Actor* actor, void* region) {
    if (moduleManager().isInitialized() && actor != nullptr && actor == readLocalPlayer()) {
        moduleManager().fireLocalPlayerUpdate(actor);
    }
    trampoline<game::updateActor>()(actor, region);
}

} // namespace

void installFrameDetours() {
    installHook<game::renderScreen, detourFrame>();
    installHook<game::renderLevel, detourWorld>();
    installHook<game::updateGame, detourTick>();
    installHook<game::updateContainerScreen, detourContainer>();
    installHook<game::updateMoveInput, detourMoveInput>();
    installHook<game::updateActor, detourActorUpdate>();
    installHook<game::endWorldFrame, detourFrameTick>();
}

} // namespace velmor
