#include "core/detours/DetourGroups.h"

#include "core/Client.h"
#include "core/Log.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/detours/GameHook.h"
#include "core/host/Actor.h"
#include "core/host/GameFunctions.h"
#include "core/host/VirtualTable.h"
#include "core/platform/Clock.h"
#include "modules/ModuleManager.h"

namespace velmor {
namespace {

namespace playerFunction {
constexpr VirtualFunction<void(LocalPlayer*)> onPlayerEvent;
constexpr VirtualFunction<bool(LocalPlayer*, Actor*, const std::int32_t*)> attack;
constexpr VirtualFunction<void(LocalPlayer*, void*)> update;
} // namespace playerFunction

void detourPlayerEvent(LocalPlayer* player) {
    moduleManager().fireActorEvent(player);
    trampoline<playerFunction::onPlayerEvent>()(player);
}

bool detourAttack(LocalPlayer* player, Actor* target, const std::int32_t* flags) {
    moduleManager().fireAttack(target);
    return trampoline<playerFunction::attack>()(player, target, flags);
}

void detourPlayerTick(LocalPlayer* player, void* context) {
    GameMode* const gameMode = player == nullptr ? nullptr : player->gameMode;
    if (gameMode != nullptr && player == readLocalPlayer()) {
        if (gameMode->player == player) {
            writeRelaxed(client.gameMode, gameMode);
            writeRelaxed(client.lastTickMark, steadyNanoseconds());
        }
        flushPendingChat();
        moduleManager().fireLocalPlayerTick(gameMode);
    }
    trampoline<playerFunction::update>()(player, context);
}

} // namespace

void installPlayerDetours() {
    void** const table = game::localPlayerTable();
    if (table == nullptr) {
        logLine(scrambled<"The player's table of functions is invalid">());
        return;
    }
    installHookAt<playerFunction::onPlayerEvent, detourPlayerEvent>(table[virtualSlot(&LocalPlayer::onPlayerEvent)],
                                                                    scrambled<"player event">());
    installHookAt<playerFunction::attack, detourAttack>(table[virtualSlot(&LocalPlayer::attack)],
                                                        scrambled<"attack">());
    installHookAt<playerFunction::update, detourPlayerTick>(table[virtualSlot(&LocalPlayer::update)],
                                                            scrambled<"player tick">());
}

} // namespace velmor
