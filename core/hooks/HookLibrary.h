#pragma once

#include "core/hooks/HookRefusal.h"
#include "core/platform/Memory.h"

namespace velmor {

// How functions of the game are replaced, and how all trace of it goes away again.
//
// The start of a hooked function (the target) is overwritten by a jump to a relay in memory near it, which goes on to
// the detour. The instructions that stood there were moved into a trampoline beside the relay; calling the trampoline
// runs the game's function as it was. Making a hook only prepares this: relay and trampoline are written, the target
// isn't touched. A target that can't be hooked safely simply has no hook (core/hooks/Relocation.h says which ones those
// are), and the Hook says why.
//
// Switching hooks on or off is one step for all that are switched, and no thread ever runs a half-written start. Where
// the jump fits into the target's first instruction and one aligned group of 8 bytes, a single store does it under
// running threads. As soon as one target in the batch isn't like that, all other threads are held while the bytes
// change, and a thread that stands in between them goes on at the matching place of the trampoline; the other way round
// when the hook goes. Waiting system calls of the game's threads may return early then, as after any signal.
//
// The life of the hooks, in order:
//
//   1. hookLibraryInit(). Hooks that are made before it, or after step 4, stand for nothing.
//   2. Hooks are made and stored in their slots, on any thread. They are inactive.
//   3. switchAllHooks(HookState::Enabled), then the game runs detours. enableHook() and disableHook() switch single
//   ones.
//   4. switchAllHooks(HookState::Disabled) puts every byte of the game's code back: from here on no thread of the game
//      enters a detour. hookLibraryUninit() ends the making and switching of hooks. Both may be called from inside a
//      detour or a callback of the game. Slots keep their records: disabling or freeing them does nothing now.
//   5. waitUntilHooksUnused() on a thread of the client's own that the game doesn't know, just before it releases the
//      library. The client's other threads have been joined by then.
//
// Step 5 is needed since threads may still be inside. One can be on its way in (in a relay, in the first instructions
// of a detour), deep in the game's function that a detour has called, and about to return into that detour, or on its
// way out (in its last instructions). For the middle part every detour has a DetourGuard as its first object, as has
// anything else of ours that the game calls: the eject that the game's UI thread runs is one of these. For both ends
// the threads are held, and looked at whether one stands inside the library or a trampoline. Only if none does while no
// guard lives, all at the same moment, the trampolines go. The wait has no limit: as long as a thread of the game stays
// in a detour, its code has to stay too.
//
// Others hook functions too, and one who comes after us finds our jump as the start of the target: it is part of what
// he takes along, and he leads to our relay as the target did. His bytes aren't ours to write over, so switching such a
// hook only turns its relay, past the detour into the trampoline. As his way through them may be in use for ever, the
// memory in which they lie stays in the process, a block of a few pages that needs nothing else of ours. He may put our
// jump back as well: before step 5 that is found and taken away, after it the jump leads past us too. One whose bytes
// weren't there at any time that a hook was switched off, or in step 5, can't be known of.
//
// After step 5 nothing else of all this is left in the process, and step 1 may follow again, with somebody's jumps in
// the targets as with any other code.
//
// All that changes code does so under one lock: core/hooks/CodeChange.h.

enum class HookState { Disabled, Enabled };

/// Nothing happens if it is initialised already.
void hookLibraryInit();
/// Disables what is still enabled.
void hookLibraryUninit();

/// The trampoline, or null and the reason.
struct CreatedHook {
    void* trampoline{};
    HookRefusal refusal{};
};

/// Prepares a hook on `target`, which must be readable. This is the half of making a Hook that others don't call.
[[nodiscard]] CreatedHook createHook(void* target, void* detour);

/// A jump to `destination`, which a call or jump at `site` can reach; null if there is no memory near it, or no
/// library. It goes when the trampolines do: a thread in it counts as one on its way in.
[[nodiscard]] void* createRelay(const void* site, void* destination);

/// Switch the hook on `target`. Nothing happens if there is none, or it is in that state already.
void enableHook(const void* target);
void disableHook(const void* target);
/// Switches all hooks in one step.
void switchAllHooks(HookState state);

/// Step 5 above. `libraryCode` is where the detours lie: ownLibraryCode(), in a client that is a library.
void waitUntilHooksUnused(AddressRange libraryCode);

} // namespace velmor
