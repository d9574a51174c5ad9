#pragma once

#include "core/hooks/HookRefusal.h"
#include "core/hooks/Relocation.h"
#include "core/platform/Memory.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velmor {

/// What a hook has near its target, in this order: the address of the detour, which may lie anywhere; the relay, to
/// which the target's overwritten start jumps and which goes on to that address; the trampoline itself, the moved
/// instructions.
struct Trampoline {
    std::uintptr_t address{};
    Relocation moved;

    [[nodiscard]] std::uintptr_t relay() const { return address + 8; }
    [[nodiscard]] std::uintptr_t code() const { return address + 16; }
    /// What runs the function as it was.
    [[nodiscard]] std::uintptr_t entry() const { return moved.goesTo != 0 ? moved.goesTo : code(); }
    /// Where the relay goes on, which may be anywhere. May be called while threads run through it.
    void leadTo(std::uintptr_t destination) const;
    /// Past any detour: the relay runs the function as it was.
    void leadPast() const { leadTo(entry()); }
};

/// Memory for trampolines, packed one behind the other so that hooks that run in turn share cache lines. None goes back
/// alone; all do with their owner, but for what has to stay.
class Trampolines {
public:
    Trampolines() = default;
    Trampolines(const Trampolines&) = delete;
    Trampolines& operator=(const Trampolines&) = delete;
    ~Trampolines();

    /// Makes one for the function at `target`, of which `function` is what may be read. Its relay leads past any
    /// detour.
    [[nodiscard]] HookRefusal make(std::uintptr_t target, std::span<const std::byte> function, Trampoline& made);

    /// Makes a relay alone, near `site`: where to jump to get to `destination`. 0 without memory near it.
    [[nodiscard]] std::uintptr_t makeRelay(std::uintptr_t site, std::uintptr_t destination);

    /// The memory that `trampoline` lies in stays in the process for good.
    void keep(const Trampoline& trampoline);
    /// Appends to `ranges` where the memory lies that goes back.
    void appendRanges(std::vector<AddressRange>& ranges) const;

private:
    struct Block {
        AddressRange range;
        std::uintptr_t free{}; ///< From here on nothing is used.
        bool kept{};
    };

    /// A block near `target` with room for any trampoline; null if there can't be one.
    [[nodiscard]] Block* findBlock(std::uintptr_t target);

    std::vector<Block> blocks_;
};

} // namespace velmor
