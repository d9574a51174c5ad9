#pragma once

#include "core/platform/Memory.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmor {

/// Section `name` (such as ".text") of the process's main executable, as it lies in memory. Empty if there is none.
[[nodiscard]] std::span<const std::byte> mainModuleSection(std::string_view name);

/// From the first to the last byte of that executable in memory: code, constants and variables.
[[nodiscard]] AddressRange mainModuleImage();

/// The loader's handle on the library that this code is part of, with a share of our own in it: whoever loaded the
/// library may close it at any time, and it stays until it is released below. Null if this code is part of the main
/// executable. Waits for the loader, but for a call from the library's own constructor.
[[nodiscard]] void* holdOwnLibrary();
/// Where the machine code of that library lies (of the executable, where there is no library).
[[nodiscard]] AddressRange ownLibraryCode();

/// A thread of the library's own. 0 is none.
using LibraryThread = std::uintptr_t;

/// Starts a thread that runs `run` and then ends; 0 if the system refuses. It has to be joined, or to end by
/// releaseLibraryAndEndThread(). This isn't std::thread, whose owner would have to go before its thread.
[[nodiscard]] LibraryThread startLibraryThread(void (*run)());
/// Whether the calling thread is such a one, and so none of the game's.
[[nodiscard]] bool isLibraryThread();
/// Whether the calling thread is that one, which nobody has joined yet.
[[nodiscard]] bool isCurrentThread(LibraryThread thread);
/// Waits for the end of `thread`, which counts as gone then. Nothing happens for 0.
void joinLibraryThread(LibraryThread thread);

/// Gives up the library and ends the calling thread, as one step: no instruction of the library runs after it, on this
/// thread or any other, so all others have to be out of it by now. The thread must come from startLibraryThread(), and
/// nobody else may join it. `library` is what holdOwnLibrary() gave. Where the system has no thread left for this, the
/// calling one waits until there is one.
///
/// A thread can't unmap the code that it runs. So a page that belongs to nobody takes over: its thread joins the
/// calling one, gives back our share, and that of whoever loaded the library too if he has kept it (he mustn't close it
/// from here on), and removes the page with its last jump.
[[noreturn]] void releaseLibraryAndEndThread(void* library);

} // namespace velmor
