#pragma once

#include <cstdint>
#include <string>

namespace velmor {

/// Why there is no hook.
enum class HookRefusal : std::uint8_t {
    None, ///< There is one.
    NoAddress,
    NotReadable,
    NotCode,
    NoLibrary, ///< Before hookLibraryInit(), or after hookLibraryUninit().
    NoMemoryNear,
    OverlapsAnother,
    TooShort,
    BranchesBack,
    CallsWithin, ///< A thread inside the call would come back into the middle of the jump.
    Breakpoint,
    NoInstruction,
    Immovable,
    OutOfReach,
};

/// What it reads as in the log.
[[nodiscard]] std::string textOf(HookRefusal refusal);

} // namespace velmor
