#include "core/hooks/CodeChange.h"

#include "core/platform/Memory.h"
#include "core/platform/ThreadControl.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace velmor {
namespace {

constexpr int mostAttempts = 100;
constexpr std::chrono::milliseconds pause{1};

AddressRange rangeOf(const CodeChange& change) {
    return {change.site, change.site + change.size};
}

/// The group of 8 bytes around the change, read, altered and written back whole.
VELMOR_PLAIN_CODE void changeAtOnce(const CodeChange& change) {
    const auto group = change.site & ~std::uintptr_t{7};
    auto bytes = *reinterpret_cast<const volatile std::uint64_t*>(group);
    for (std::size_t i = 0; i < change.size; ++i) {
        const auto shift = 8 * (change.site - group + i);
        bytes &= ~(std::uint64_t{0xff} << shift);
        bytes |= static_cast<std::uint64_t>(change.bytes[i]) << shift;
    }
    storeToCode(reinterpret_cast<void*>(group), bytes);
}

/// What is to be done to the code, as held threads allow it to be looked at.
struct PlainChanges {
    const CodeChange* changes;
    std::size_t changeCount;
    const InstructionMove* moves;
    std::size_t moveCount;

    VELMOR_PLAIN_CODE void write() const {
        for (const auto* change = changes; change != changes + changeCount; ++change) {
            if (change->underway) {
                changeAtOnce(*change);
            } else {
                copyToCode(reinterpret_cast<void*>(change->site), change->bytes, change->size);
            }
        }
        publishCode();
    }

    [[nodiscard]] VELMOR_PLAIN_CODE bool tryWithThreadsHeld() const {
        HeldThreads threads;
        if (!threads || anyInTheWay(threads)) {
            return false;
        }
        write();
        for (std::size_t i = 0; i < threads.count(); ++i) {
            if (const auto* move = moveFrom(threads.instructionPointer(i))) {
                threads.setInstructionPointer(i, move->to);
            }
        }
        return true;
    }

private:
    [[nodiscard]] VELMOR_PLAIN_CODE const InstructionMove* moveFrom(std::uintptr_t address) const {
        for (const auto* move = moves; move != moves + moveCount; ++move) {
            if (move->from == address) {
                return move;
            }
        }
        return nullptr;
    }

    [[nodiscard]] VELMOR_PLAIN_CODE bool standsInside(std::uintptr_t address) const {
        for (const auto* change = changes; change != changes + changeCount; ++change) {
            if (address > change->site && address < change->site + change->size) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] VELMOR_PLAIN_CODE bool anyInTheWay(const HeldThreads& threads) const {
        for (std::size_t i = 0; i < threads.count(); ++i) {
            const auto at = threads.instructionPointer(i);
            if (standsInside(at) && moveFrom(at) == nullptr) {
                return true;
            }
        }
        return false;
    }
};

std::mutex codeMutex;

} // namespace

CodeLock lockCode() {
    return CodeLock{codeMutex};
}

bool applyChanges(const CodeLock&, std::span<const CodeChange> changes, std::span<const InstructionMove> moves) {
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
    const PlainChanges plain{changes.data(), changes.size(), moves.data(), moves.size()};
    if (std::all_of(changes.begin(), changes.end(), [](const auto& change) { return change.underway; })) {
        plain.write();
        return true;
    }
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        if (plain.tryWithThreadsHeld()) {
            return true;
        }
        std::this_thread::sleep_for(pause);
    }
    return false;
}

} // namespace velmor
