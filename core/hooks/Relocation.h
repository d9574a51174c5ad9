#pragma once

#include "core/hooks/HookRefusal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace velmor {

/// Bytes of the jump that is written over the start of a hooked function: E9 and a 32-bit distance.
constexpr std::size_t jumpSize = 5;

/// The first instructions of a function, made to run in another place.
struct Relocation {
    /// One instruction start: its offset in the function, and that of its counterpart in `code`.
    struct Boundary {
        std::uint8_t from;
        std::uint8_t to;
    };

    /// The moved instructions, and the jump back to the rest of the function where it has one.
    std::array<std::uint8_t, 64> code{};
    std::size_t codeSize{};
    /// Where the function goes on if nothing is left to be moved, since it starts with no-ops or a jump: this address
    /// then runs the function as it was, and there is no `code`. Otherwise 0.
    std::uintptr_t goesTo{};
    /// Every instruction that starts inside the bytes to be overwritten.
    std::array<Boundary, jumpSize> boundaries{};
    std::size_t boundaryCount{};
    /// A single instruction covers all bytes to be overwritten, so that no thread can stand between them.
    bool singleInstruction{};
};

/// Moves the first instructions of a function, as many as the first `jumpSize` bytes touch.
///
/// `function` runs from the start of the function, which lies at `address`, to the end of what may be read. The code
/// in `moved` is made for `destination`. Nothing else is written.
///
/// Refused is a function whose start can't be moved or mustn't be overwritten: it ends too early, branches
/// back into its first bytes, calls from within them, holds something that isn't an instruction, or one that can't be
/// expressed at the other place. `moved` means nothing then.
[[nodiscard]] HookRefusal relocate(std::span<const std::byte> function, std::uintptr_t address,
                                   std::uintptr_t destination, Relocation& moved);

} // namespace velmor
