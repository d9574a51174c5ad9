#pragma once

/// One function for each file of detours: it makes the hooks of that file, inactive, and keeps the detours to itself.
/// Adding a detour is a function in such a file and a line in its install function; adding a file is a line here and
/// one in InstallHooks.cpp.
namespace velmor {

/// The heartbeat: what the game calls in every frame and every tick.
void installFrameDetours();

// Keys, mouse and gamepad, before the game sees them; on its input thread.

void installKeyboardDetour();
void installMouseDetours();
void installGamepadDetours();

/// Where the world is seen from, how it is turned, and the scale of the interface over it.
void installCameraDetours();
/// What the world looks like.
void installWorldDetours();
/// What is held, lies about or flies.
void installItemDetours();
void installCrosshairDetour();
/// The game's own display of status effects.
void installEffectPanelDetour();
/// The sounds that it plays, on whichever thread it does.
void installSoundDetours();

/// What the user types into the game's chat box, what enters the chat, and texts on their way to the screen.
void installChatDetours();
/// The way to a server.
void installConnectionDetours();

/// One hook a packet id, made with the game's own packet of that id; an id without a handler has none.
void installPacketDetours();
/// What goes out. Logs a line if there is no sender to hook.
void installSendDetour();
/// With the hooks disabled, and no thread in a detour any more.
void clearPacketHooks();

/// Virtual functions of the local player, hooked through the table of his class: they reach every object of it. Logs a
/// line if the game's table can't be found.
void installPlayerDetours();

} // namespace velmor
