#include "core/hooks/CodeChange.h"

#include "core/platform/Memory.h"
#include "core/platform/ThreadControl.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace velmor {
namespace {

constexpr int mostAttempts = 100;
constexpr std::chrono::milliseconds pause{1};

AddressRange rangeOf(const CodeChange& change) {
    return {change.site, change.site + change.bytes.size()};
}

/// The group of 8 bytes around the change, read, altered and written back whole.
void changeAtOnce(const CodeChange& change) {
    const auto group = change.site & ~std::uintptr_t{7};
    std::uint64_t bytes{};
    std::memcpy(&bytes, reinterpret_cast<const void*>(group), sizeof bytes);
    std::memcpy(reinterpret_cast<std::byte*>(&bytes) + (change.site - group), change.bytes.data(), change.bytes.size());
    storeToCode(reinterpret_cast<void*>(group), bytes);
}

void write(std::span<const CodeChange> changes) {
    for (const auto& change : changes) {
        if (change.underway) {
            changeAtOnce(change);
        } else {
            copyToCode(reinterpret_cast<void*>(change.site), change.bytes.data(), change.bytes.size());
        }
    }
    publishCode();
}

/// Other threads are held in here: nothing may allocate or lock.
class HeldChange {
public:
    HeldChange(std::span<const CodeChange> changes, std::span<const InstructionMove> moves)
        : changes_{changes}, moves_{moves} {}

    [[nodiscard]] bool tryOnce() const {
        HeldThreads threads;
        if (!threads || anyInTheWay(threads)) {
            return false;
        }
        write(changes_);
        for (std::size_t i = 0; i < threads.count(); ++i) {
            if (const auto* move = moveFrom(threads.instructionPointer(i))) {
                threads.setInstructionPointer(i, move->to);
            }
        }
        return true;
    }

private:
    [[nodiscard]] const InstructionMove* moveFrom(std::uintptr_t address) const {
        const auto found =
            std::find_if(moves_.begin(), moves_.end(), [&](const auto& move) { return move.from == address; });
        return found == moves_.end() ? nullptr : &*found;
    }

    [[nodiscard]] bool anyInTheWay(const HeldThreads& threads) const {
        for (std::size_t i = 0; i < threads.count(); ++i) {
            const auto at = threads.instructionPointer(i);
            const bool inside = std::any_of(changes_.begin(), changes_.end(), [&](const CodeChange& change) {
                return at != change.site && rangeOf(change).contains(at);
            });
            if (inside && moveFrom(at) == nullptr) {
                return true;
            }
        }
        return false;
    }

    std::span<const CodeChange> changes_;
    std::span<const InstructionMove> moves_;
};

} // namespace

bool applyChanges(std::span<const CodeChange> changes, std::span<const InstructionMove> moves) {
    if (changes.empty()) {
        return true;
    }
    std::vector<AddressRange> ranges;
    ranges.reserve(changes.size());
    std::transform(changes.begin(), changes.end(), std::back_inserter(ranges), rangeOf);
    const WritableCode writable{MemoryMap::read(), ranges};
    if (!writable) {
        return false;
    }
    if (std::all_of(changes.begin(), changes.end(), [](const auto& change) { return change.underway; })) {
        write(changes);
        return true;
    }
    const HeldChange change{changes, moves};
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        if (change.tryOnce()) {
            return true;
        }
        std::this_thread::sleep_for(pause);
    }
    return false;
}

} // namespace velmor
