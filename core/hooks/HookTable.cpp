#include "core/hooks/HookTable.h"

#include "core/hooks/CodeChange.h"

#include <cstring>

namespace velmor {

/// Hooks to be switched to the same state in one step.
class HookTable::Batch {
public:
    explicit Batch(HookState state) : state_{state} {}

    void add(Entry& entry) {
        if (entry.state == state_) {
            return;
        }
        const bool enable = state_ == HookState::Enabled;
        const auto& present = enable ? entry.original : entry.jump;
        const auto* const site = reinterpret_cast<const void*>(entry.target);
        if (!isReadable(site, jumpSize) || std::memcmp(site, present.data(), jumpSize) != 0) {
            // Somebody else's bytes by now, or no memory any more: not ours to switch on, and nothing to take back.
            entry.state = HookState::Disabled;
            return;
        }
        const auto& moved = entry.trampoline.moved;
        const bool underway = moved.singleInstruction && entry.target % 8 + jumpSize <= 8;
        changes_.push_back({entry.target, enable ? entry.jump : entry.original, underway});
        for (std::size_t i = 0; i < moved.boundaryCount; ++i) {
            const auto inTarget = entry.target + moved.boundaries[i].from;
            const auto inTrampoline = entry.trampoline.entry() + moved.boundaries[i].to;
            if (inTarget == entry.target) {
                // At the target's start a thread may as well take the jump. At the trampoline's it mustn't: it comes
                // from the detour, and from the target's start it would run that again if the hook came back at once.
                continue;
            }
            if (enable) {
                moves_.push_back({inTarget, inTrampoline});
            } else if (moved.goesTo == 0) {
                moves_.push_back({inTrampoline, inTarget});
            }
        }
        if (!enable) {
            moves_.push_back({entry.trampoline.relay(), entry.target});
        }
        entries_.push_back(&entry);
    }

    bool apply() {
        if (!applyChanges(changes_, moves_)) {
            return false;
        }
        for (auto* entry : entries_) {
            entry->state = state_;
        }
        return true;
    }

private:
    HookState state_;
    std::vector<CodeChange> changes_;
    std::vector<InstructionMove> moves_;
    std::vector<Entry*> entries_;
};

void* HookTable::create(std::uintptr_t target, void* detour) {
    if (const auto known = entries_.find(target); known != entries_.end()) {
        known->second.trampoline.setDetour(detour);
        return reinterpret_cast<void*>(known->second.trampoline.entry());
    }
    const auto function = codeFrom(target);
    Entry entry{.target = target, .trampoline = {}};
    if (function.size() < jumpSize || overlapsAnother(target) ||
        !trampolines_.make(target, function, detour, entry.trampoline)) {
        return nullptr;
    }
    std::memcpy(entry.original.data(), function.data(), jumpSize);
    const auto distance = static_cast<std::int32_t>(entry.trampoline.relay() - (target + jumpSize));
    entry.jump[0] = std::byte{0xe9};
    std::memcpy(&entry.jump[1], &distance, sizeof distance);
    return reinterpret_cast<void*>(entries_.emplace(target, entry).first->second.trampoline.entry());
}

bool HookTable::switchOne(std::uintptr_t target, HookState state) {
    Batch batch{state};
    if (const auto found = entries_.find(target); found != entries_.end()) {
        batch.add(found->second);
    }
    map_ = {};
    return batch.apply();
}

bool HookTable::switchAll(HookState state) {
    Batch batch{state};
    for (auto& [target, entry] : entries_) {
        batch.add(entry);
    }
    map_ = {};
    return batch.apply();
}

bool HookTable::overlapsAnother(std::uintptr_t target) const {
    const auto next = entries_.upper_bound(target);
    return (next != entries_.end() && next->first - target < jumpSize) ||
           (next != entries_.begin() && target - std::prev(next)->first < jumpSize);
}

std::span<const std::byte> HookTable::codeFrom(std::uintptr_t target) {
    const auto* region = map_.find(target);
    if (region == nullptr) {
        map_ = MemoryMap::read();
        region = map_.find(target);
    }
    if (region == nullptr || !allows(region->access, Access::Read | Access::Execute)) {
        return {};
    }
    return {reinterpret_cast<const std::byte*>(target), region->range.end - target};
}

} // namespace velmor
