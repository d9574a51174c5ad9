#pragma once

#include "core/detours/GameHook.h"
#include "core/host/GameTypes.h"

#include <cstdint>

/// Virtual functions of the local player, hooked through the table of his class: they reach every object of it.
namespace velmor {

namespace playerFunction {
inline constexpr VirtualFunction<void(LocalPlayer*)> onPlayerEvent;
inline constexpr VirtualFunction<bool(LocalPlayer*, Actor*, const std::int32_t*)> attack;
inline constexpr VirtualFunction<void(LocalPlayer*, void*)> update;
} // namespace playerFunction

void detourPlayerEvent(LocalPlayer* player);
bool detourAttack(LocalPlayer* player, Actor* target, const std::int32_t* flags);
void detourPlayerTick(LocalPlayer* player, void* context);

/// Logs a line if the game's table can't be found.
void installPlayerHooks();

} // namespace velmor
