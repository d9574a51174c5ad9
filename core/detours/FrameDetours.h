#pragma once

#include "core/host/GameTypes.h"

#include <cstdint>

/// The client's heartbeat: what the game calls in every frame and every tick.
namespace velmor {

void* detourFrame(ScreenView* view, UiRenderContext* context);
void* detourWorld(void* renderer, ScreenContext* context, void* frame);
void detourFrameTick(void* renderer);
void detourTick(GameMain* main);
void detourContainer(ContainerScreenController* controller);
void* detourMoveInput(void* input, void* player);
void detourActorUpdate(Actor* actor, void* region);

} // namespace velmor
