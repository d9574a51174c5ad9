#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velmor {

/// New bytes for a stretch of code.
struct CodeChange {
    std::uintptr_t site{};
    std::span<const std::byte> bytes;
    /// No thread can stand between these bytes, and they lie in one aligned group of 8: they may change under running
    /// threads.
    bool underway{};
};

/// A thread that stands at `from` goes on at `to` after the change.
struct InstructionMove {
    std::uintptr_t from{};
    std::uintptr_t to{};
};

/// Makes all `changes` as one step: no other thread runs a mixture. They are held meanwhile, unless every change can be
/// made under running threads. A thread that stands inside changed bytes is moved by `moves`; one for which there is no
/// move is given time to leave. The code's access is as before afterwards.
///
/// False if nothing was changed: a site isn't mapped, the system refuses, or a thread doesn't leave.
[[nodiscard]] bool applyChanges(std::span<const CodeChange> changes, std::span<const InstructionMove> moves);

} // namespace velmor
