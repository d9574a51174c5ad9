#include "core/hooks/HookLibrary.h"

#include "core/hooks/DetourGuard.h"
#include "core/hooks/HookTable.h"
#include "core/platform/ThreadControl.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace velmor {
namespace {

constexpr std::chrono::milliseconds pause{1};

std::mutex libraryLock;
/// Null unless initialised. Not an owner that cleans up after itself: slots are freed at any time while the process
/// ends.
HookTable* table = nullptr;
/// Uninitialised ones; threads may still be in their trampolines.
std::vector<std::unique_ptr<HookTable>> retired;

void switchOne(const void* target, HookState state) {
    const std::lock_guard lock{libraryLock};
    if (table != nullptr) {
        table->switchOne(reinterpret_cast<std::uintptr_t>(target), state);
    }
}

bool anyInside(const std::vector<AddressRange>& ranges) {
    if (DetourGuard::anyAlive()) {
        return true; // Saves holding the threads. The answer that counts is the one below.
    }
    const HeldThreads threads;
    return !threads || threads.anyInside(ranges) || DetourGuard::anyAlive();
}

} // namespace

void hookLibraryInit() {
    const std::lock_guard lock{libraryLock};
    if (table == nullptr) {
        table = new HookTable;
    }
}

void hookLibraryUninit() {
    const std::lock_guard lock{libraryLock};
    if (table != nullptr) {
        table->switchAll(HookState::Disabled);
        retired.emplace_back(std::exchange(table, nullptr));
    }
}

void* createHook(void* target, void* detour) {
    const std::lock_guard lock{libraryLock};
    return table == nullptr ? nullptr : table->create(reinterpret_cast<std::uintptr_t>(target), detour);
}

void enableHook(const void* target) {
    switchOne(target, HookState::Enabled);
}
void disableHook(const void* target) {
    switchOne(target, HookState::Disabled);
}

void switchAllHooks(HookState state) {
    const std::lock_guard lock{libraryLock};
    if (table != nullptr) {
        table->switchAll(state);
    }
}

void waitUntilHooksUnused(AddressRange libraryCode) {
    std::vector<std::unique_ptr<HookTable>> leaving;
    {
        const std::lock_guard lock{libraryLock};
        leaving.swap(retired);
    }
    std::vector<AddressRange> ranges{libraryCode};
    for (const auto& old : leaving) {
        // Most likely they are disabled; if the game's threads couldn't be held just then, there is time now.
        while (!old->switchAll(HookState::Disabled)) {
            std::this_thread::sleep_for(pause);
        }
        old->appendRanges(ranges);
    }
    // Asking for guards once more finds none: it orders all that detours did before what is freed from here on.
    while (anyInside(ranges) || DetourGuard::anyAlive(std::memory_order_acquire)) {
        std::this_thread::sleep_for(pause);
    }
    leaving.clear();
    releaseThreadControl();
}

} // namespace velmor
