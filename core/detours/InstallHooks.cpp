#include "core/detours/InstallHooks.h"

#include "core/Log.h"
#include "core/base/Scrambled.h"
#include "core/detours/ChatDetours.h"
#include "core/detours/ConnectionDetours.h"
#include "core/detours/FrameDetours.h"
#include "core/detours/GameHook.h"
#include "core/detours/GamepadDetours.h"
#include "core/detours/KeyboardDetour.h"
#include "core/detours/MouseDetours.h"
#include "core/detours/PacketDetours.h"
#include "core/detours/PlayerDetours.h"
#include "core/host/GameFunctions.h"

namespace velmor {
namespace {

void installSignatureHooks() {
    installHook<game::renderScreen, detourFrame>();
    installHook<game::renderLevel, detourWorld>();
    installHook<game::keyEvent, detourKeyboard>();
    installHook<game::mouseEvent, detourMouse>();
    installHook<game::submitChatLine, detourChatSubmit>();
    installHook<game::updateGame, detourTick>();
    installHook<game::updateContainerScreen, detourContainer>();
    installHook<game::updateMoveInput, detourMoveInput>();
    installHook<game::completeChatText, detourChatComplete>();
    installHook<game::updateActor, detourActorUpdate>();
    installHook<game::endWorldFrame, detourFrameTick>();
    installHook<game::gamepadButtonEvent, detourGamepadButton>();
    installHook<game::gamepadTriggerEvent, detourGamepadTrigger>();
    installHook<game::cursorIsHidden, detourCursor>();
    installHook<game::rebuildChatSuggestions, detourChatSuggest>();
    installHook<game::connectToServer, detourConnect>();
}

} // namespace

void installHooks() {
    logLine(scrambled<"Installing the hooks">());
    installSignatureHooks();
    installPacketHooks();
    logLine(scrambled<"The hooks on the game's functions are installed">());
    installSendHook();
    installPlayerHooks();
    logLine(scrambled<"All hooks are installed">());
}

void enableAllHooks() {
    switchAllHooks(HookState::Enabled);
    logLine(scrambled<"The hooks are enabled">());
}

void disableAllHooks() {
    switchAllHooks(HookState::Disabled);
}

} // namespace velmor
