#pragma once

#include "core/hooks/CodeChange.h"
#include "core/hooks/HookLibrary.h"
#include "core/hooks/Trampolines.h"
#include "core/platform/Memory.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace velmor {

/// All hooks between one hookLibraryInit() and the time when nothing uses them any more. The caller holds the
/// CodeLock.
class HookTable {
public:
    [[nodiscard]] CreatedHook create(std::uintptr_t target, void* detour);
    /// See createRelay() in HookLibrary.h.
    [[nodiscard]] void* createRelay(std::uintptr_t site, std::uintptr_t destination) {
        return reinterpret_cast<void*>(trampolines_.makeRelay(site, destination));
    }

    /// Both are false if the code couldn't be changed.
    bool switchOne(const CodeLock& lock, std::uintptr_t target, HookState state);
    bool switchAll(const CodeLock& lock, HookState state);

    /// Where the trampolines lie that go with this table.
    void appendRanges(std::vector<AddressRange>& ranges) const { trampolines_.appendRanges(ranges); }

private:
    using Bytes = std::array<std::byte, jumpSize>;
    struct Entry {
        std::uintptr_t target{};
        std::uintptr_t detour{};
        Trampoline trampoline;
        Bytes original{};
        Bytes jump{};
        HookState state{HookState::Disabled};
        bool jumpWasSeen{};    ///< It has stood in the target: others may have copied it.
        bool othersLeadHere{}; ///< One who has was seen. The relay leads past the detour while the hook is disabled.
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
