#include "core/hooks/HookLibrary.h"

#include "core/hooks/CodeChange.h"
#include "core/hooks/DetourGuard.h"
#include "core/hooks/HookTable.h"
#include "core/platform/ThreadControl.h"

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace velmor {
namespace {

constexpr std::chrono::milliseconds pause{1};

// Both guarded by the CodeLock.

/// Null unless initialised. Not an owner that cleans up after itself: slots are freed at any time while the process
/// ends.
HookTable* table = nullptr;
/// Uninitialised ones; threads may still be in their trampolines.
std::vector<std::unique_ptr<HookTable>> retired;

void switchOne(const void* target, HookState state) {
    const auto lock = lockCode();
    if (table != nullptr) {
        table->switchOne(lock, reinterpret_cast<std::uintptr_t>(target), state);
    }
}

VELMOR_PLAIN_CODE bool anyInside(const AddressRange* ranges, std::size_t count) {
    const HeldThreads threads;
    return !threads || threads.anyInside(ranges, count) || DetourGuard::anyAliveWhileHeld();
}

/// False if nobody needs the library's code and what the tables take with them.
bool stillUsed(const std::vector<std::unique_ptr<HookTable>>& leaving, AddressRange libraryCode) {
    std::vector<AddressRange> ranges{libraryCode};
    for (const auto& old : leaving) {
        // Most likely all is disabled; but the game's threads may have refused to be held just then, and what others
        // write over our jumps meanwhile decides on what stays.
        if (!old->switchAll(lockCode(), HookState::Disabled)) {
            return true;
        }
        old->appendRanges(ranges);
    }
    // The first question saves holding the threads. The last one orders all that detours did before what is freed next.
    return DetourGuard::anyAlive() || anyInside(ranges.data(), ranges.size()) || DetourGuard::anyAlive();
}

} // namespace

void hookLibraryInit() {
    const auto lock = lockCode();
    if (table == nullptr) {
        table = new HookTable;
    }
}

void hookLibraryUninit() {
    const auto lock = lockCode();
    if (table != nullptr) {
        table->switchAll(lock, HookState::Disabled);
        retired.emplace_back(std::exchange(table, nullptr));
    }
}

CreatedHook createHook(void* target, void* detour) {
    const auto lock = lockCode();
    if (table == nullptr) {
        return {nullptr, HookRefusal::NoLibrary};
    }
    return table->create(reinterpret_cast<std::uintptr_t>(target), detour);
}

void* createRelay(const void* site, void* destination) {
    const auto lock = lockCode();
    return table == nullptr || site == nullptr ? nullptr
                                               : table->createRelay(reinterpret_cast<std::uintptr_t>(site),
                                                                    reinterpret_cast<std::uintptr_t>(destination));
}

void enableHook(const void* target) {
    switchOne(target, HookState::Enabled);
}
void disableHook(const void* target) {
    switchOne(target, HookState::Disabled);
}

void switchAllHooks(HookState state) {
    const auto lock = lockCode();
    if (table != nullptr) {
        table->switchAll(lock, state);
    }
}

void waitUntilHooksUnused(AddressRange libraryCode) {
    std::vector<std::unique_ptr<HookTable>> leaving;
    {
        const auto lock = lockCode();
        leaving.swap(retired);
    }
    while (stillUsed(leaving, libraryCode)) {
        std::this_thread::sleep_for(pause);
    }
    leaving.clear();
    releaseThreadControl();
}

} // namespace velmor
