#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>

namespace velmor {

/// Held by whoever changes code, hooks and patches alike, from the look at the old bytes to the last store: two at once
/// would take each other's access away, and put back what is out of date. Taken before the threads are held, never
/// while they are.
using CodeLock = std::unique_lock<std::mutex>;
[[nodiscard]] CodeLock lockCode();

/// New bytes for a stretch of code. Plain pointers, since it is read while threads are held.
struct CodeChange {
    std::uintptr_t site{};
    const std::byte* bytes{};
    std::size_t size{};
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
[[nodiscard]] bool applyChanges(const CodeLock&, std::span<const CodeChange> changes,
                                std::span<const InstructionMove> moves);

} // namespace velmor
