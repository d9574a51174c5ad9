#include "core/detours/InstallHooks.h"

#include "core/Log.h"
#include "core/base/Scrambled.h"
#include "core/detours/DetourGroups.h"

namespace velmor {

void installHooks() {
    logLine(scrambled<"Installing the hooks">());
    installFrameDetours();
    installKeyboardDetour();
    installMouseDetours();
    installGamepadDetours();
    installCameraDetours();
    installWorldDetours();
    installItemDetours();
    installCrosshairDetour();
    installEffectPanelDetour();
    installSoundDetours();
    installChatDetours();
    installConnectionDetours();
    installPacketDetours();
    logLine(scrambled<"The hooks on the game's functions are installed">());
    installSendDetour();
    installPlayerDetours();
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
