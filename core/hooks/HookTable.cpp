#include "core/hooks/HookTable.h"

#include <cstring>

namespace velmor {

/// Hooks to be switched to the same state in one step.
class HookTable::Batch {
public:
    Batch(HookState state, Trampolines& trampolines) : state_{state}, trampolines_{trampolines} {}

    void add(Entry& entry) {
        if (state_ == HookState::Enabled) {
            enable(entry);
        } else {
            disable(entry);
        }
    }

    bool apply(const CodeLock& lock) {
        if (!applyChanges(lock, changes_, moves_)) {
            return false;
        }
        for (auto* entry : changed_) {
            entry->state = state_;
            entry->jumpWasSeen = true;
        }
        return true;
    }

private:
    /// What stands at a target's start.
    enum class Present { Original, Jump, Foreign, Nothing };

    static Present presentAt(const Entry& entry) {
        const auto* const site = reinterpret_cast<const void*>(entry.target);
        if (!isReadable(site, jumpSize)) {
            return Present::Nothing;
        }
        const auto holds = [&](const Bytes& bytes) { return std::memcmp(site, bytes.data(), jumpSize) == 0; };
        return holds(entry.jump) ? Present::Jump : holds(entry.original) ? Present::Original : Present::Foreign;
    }

    void enable(Entry& entry) {
        if (entry.state == HookState::Enabled) {
            return;
        }
        const auto present = presentAt(entry);
        // What somebody else wrote isn't ours to write over. It leads here if our jump stood there before it.
        if (present == Present::Nothing || (present == Present::Foreign && !entry.jumpWasSeen)) {
            return;
        }
        entry.trampoline.leadTo(entry.detour);
        if (present == Present::Original) {
            change(entry, entry.jump);
        } else {
            entry.state = HookState::Enabled;
        }
    }

    void disable(Entry& entry) {
        if (!entry.jumpWasSeen) {
            return;
        }
        // Looked at even if it is disabled already: others put our jump back, or lead to it again, at any time.
        const auto present = presentAt(entry);
        if (present == Present::Foreign) {
            entry.othersLeadHere = true;
            trampolines_.keep(entry.trampoline);
        }
        if (entry.othersLeadHere) {
            // Only if the trampoline stays: whoever comes past the detour has no guard, and may come back to the
            // trampoline from a function that is called in it.
            entry.trampoline.leadPast();
        }
        if (present == Present::Jump) {
            change(entry, entry.original);
        } else {
            entry.state = HookState::Disabled;
        }
    }

    void change(Entry& entry, const Bytes& bytes) {
        const auto& moved = entry.trampoline.moved;
        const bool underway = moved.singleInstruction && entry.target % 8 + jumpSize <= 8;
        changes_.push_back({entry.target, bytes.data(), bytes.size(), underway});
        for (std::size_t i = 0; i < moved.boundaryCount; ++i) {
            const auto inTarget = entry.target + moved.boundaries[i].from;
            const auto inTrampoline = entry.trampoline.entry() + moved.boundaries[i].to;
            if (inTarget == entry.target) {
                // At the target's start a thread may as well take the jump. At the trampoline's it mustn't: it comes
                // from the detour, and from the target's start it would run that again if the hook came back at once.
                continue;
            }
            if (state_ == HookState::Enabled) {
                moves_.push_back({inTarget, inTrampoline});
            } else if (moved.goesTo == 0) {
                moves_.push_back({inTrampoline, inTarget});
            }
        }
        if (state_ == HookState::Disabled) {
            moves_.push_back({entry.trampoline.relay(), entry.target});
        }
        changed_.push_back(&entry);
    }

    HookState state_;
    Trampolines& trampolines_;
    std::vector<CodeChange> changes_;
    std::vector<InstructionMove> moves_;
    std::vector<Entry*> changed_;
};

CreatedHook HookTable::create(std::uintptr_t target, void* detour) {
    const auto detourAddress = reinterpret_cast<std::uintptr_t>(detour);
    const auto give = [](const Entry& entry) {
        return CreatedHook{reinterpret_cast<void*>(entry.trampoline.entry()), HookRefusal::None};
    };
    if (const auto known = entries_.find(target); known != entries_.end()) {
        auto& entry = known->second;
        entry.detour = detourAddress;
        if (entry.state == HookState::Enabled) {
            entry.trampoline.leadTo(detourAddress);
        }
        return give(entry);
    }
    const auto function = codeFrom(target);
    if (function.empty()) {
        return {nullptr, HookRefusal::NotCode};
    }
    if (function.size() < jumpSize) {
        return {nullptr, HookRefusal::TooShort};
    }
    if (overlapsAnother(target)) {
        return {nullptr, HookRefusal::OverlapsAnother};
    }
    Entry entry{.target = target, .detour = detourAddress, .trampoline = {}};
    if (const auto refusal = trampolines_.make(target, function, entry.trampoline); refusal != HookRefusal::None) {
        return {nullptr, refusal};
    }
    std::memcpy(entry.original.data(), function.data(), jumpSize);
    const auto distance = static_cast<std::int32_t>(entry.trampoline.relay() - (target + jumpSize));
    entry.jump[0] = std::byte{0xe9};
    std::memcpy(&entry.jump[1], &distance, sizeof distance);
    return give(entries_.emplace(target, entry).first->second);
}

bool HookTable::switchOne(const CodeLock& lock, std::uintptr_t target, HookState state) {
    Batch batch{state, trampolines_};
    if (const auto found = entries_.find(target); found != entries_.end()) {
        batch.add(found->second);
    }
    map_ = {};
    return batch.apply(lock);
}

bool HookTable::switchAll(const CodeLock& lock, HookState state) {
    Batch batch{state, trampolines_};
    for (auto& [target, entry] : entries_) {
        batch.add(entry);
    }
    map_ = {};
    return batch.apply(lock);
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
