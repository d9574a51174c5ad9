#pragma once

#include "core/hooks/HookLibrary.h"
#include "core/hooks/Trampolines.h"
#include "core/platform/Memory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace velmor {

/// All hooks between one hookLibraryInit() and the time when nothing uses them any more. The caller locks.
class HookTable {
public:
    /// The trampoline for `target`; null if there can't be a hook.
    [[nodiscard]] void* create(std::uintptr_t target, void* detour);

    /// Both are false if the code couldn't be changed.
    bool switchOne(std::uintptr_t target, HookState state);
    bool switchAll(HookState state);

    /// Where the trampolines lie.
    void appendRanges(std::vector<AddressRange>& ranges) const { trampolines_.appendRanges(ranges); }

private:
    using Bytes = std::array<std::byte, jumpSize>;
    struct Entry {
        std::uintptr_t target{};
        Trampoline trampoline;
        Bytes original{};
        Bytes jump{};
        HookState state{HookState::Disabled};
    };

    class Batch;

    [[nodiscard]] bool overlapsAnother(std::uintptr_t target) const;
    /// What may be read from `target` on; empty if that isn't code.
    [[nodiscard]] std::span<const std::byte> codeFrom(std::uintptr_t target);

    std::map<std::uintptr_t, Entry> entries_; ///< By target.
    Trampolines trampolines_;
    MemoryMap map_; ///< Kept while hooks are made one after the other, forgotten when they are switched.
};

} // namespace velmor
