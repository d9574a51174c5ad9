#include "core/hooks/CodePatch.h"
#include "core/hooks/DetourGuard.h"
#include "core/hooks/Hook.h"
#include "core/hooks/HookLibrary.h"
#include "core/platform/ThreadControl.h"
#include "tests/core/hooks/Targets.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <thread>
#include <utility>
#include <vector>

namespace velmor {
namespace {

struct Target {
    Function* function;
    Function* detour;
};

template <std::size_t index>
HookSlot slotOf;

template <std::size_t index>
long detour(long argument) {
    const DetourGuard guard;
    return slotOf<index>.template trampoline<Function>()(argument) + mark;
}

/// Both kinds: switched by one store, and with all threads held.
constexpr std::array targets{
    Target{taggedJump, detour<0>},   Target{plainJump, detour<1>},  Target{manySmall, detour<2>},
    Target{framePointer, detour<3>}, Target{callsFirst, detour<4>}, Target{branchesBackLater, detour<5>},
};

template <typename Condition>
void waitUntil(const Condition& condition) {
    while (!condition()) {
        std::this_thread::yield();
    }
}

class HookThreadsTest : public testing::Test {
protected:
    void SetUp() override {
        hookLibraryInit();
        []<std::size_t... i>(std::index_sequence<i...>) {
            (slotOf<i>.store(makeHook(address(targets[i].function), address(targets[i].detour))), ...);
        }
        (std::make_index_sequence<targets.size()>{});
    }
    void TearDown() override {
        stop = true;
        for (auto& thread : threads) {
            thread.join();
        }
        hookLibraryUninit();
        waitUntilHooksUnused({});
    }

    /// Runs through all targets until the end of the test and counts results that are neither the game's nor the
    /// detour's.
    void runThroughTargets() {
        for (long argument = 0; !stop; argument = (argument + 1) % 100) {
            for (const auto& target : targets) {
                const long result = target.function(argument);
                if (result != argument + 7 && result != argument + 7 + mark) {
                    ++wrong;
                }
            }
        }
    }

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<long> steps{0};
    std::vector<std::thread> threads;
};

TEST_F(HookThreadsTest, SwitchesUnderThreadsThatNeverPause) {
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([this] { runThroughTargets(); });
    }
    for (int round = 0; round < 40; ++round) {
        switchAllHooks(HookState::Enabled);
        ASSERT_EQ(manySmall(1), 8 + mark);
        switchAllHooks(HookState::Disabled);
        ASSERT_EQ(manySmall(1), 8);
        // One at a time, without the need to hold anybody.
        enableHook(address(taggedJump));
        ASSERT_EQ(taggedJump(1), 8 + mark);
        disableHook(address(taggedJump));
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(HookThreadsTest, SwitchesWhileThreadsStartAndEnd) {
    threads.emplace_back([this] {
        while (!stop) {
            std::thread{[] { (void)manySmall(1); }}.join();
        }
    });
    for (int round = 0; round < 100; ++round) {
        switchAllHooks(round % 2 == 0 ? HookState::Enabled : HookState::Disabled);
    }
    EXPECT_EQ(manySmall(1), 8);
}

TEST_F(HookThreadsTest, PatchesUnderThreadsThatRunThroughThem) {
    threads.emplace_back([this] {
        while (!stop) {
            const long result = patchSite(1);
            wrong += result != 8 && result != 1 ? 1 : 0;
        }
    });
    auto* const site = static_cast<std::byte*>(address(patchSite)) + 3;
    std::array<std::byte, 4> original{};
    readCode(site, original.data(), original.size());
    for (int round = 0; round < 100; ++round) {
        noOpCode(site, original.size());
        ASSERT_EQ(patchSite(1), 1);
        writeCode(site, original.data(), original.size());
        ASSERT_EQ(patchSite(1), 8);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(HookThreadsTest, PatchesAndSwitchesOnSeveralThreadsAreMadeOneAfterTheOther) {
    std::atomic<int> ready{0};
    const auto run = [&](auto change) {
        ++ready;
        waitUntil([&] { return ready == 3; }); // The first use of everything is part of the test.
        for (int round = 0; round < 200; ++round) {
            change();
        }
    };
    // On one page with all targets.
    auto* const site = static_cast<std::byte*>(address(patchSite)) + 3;
    std::array<std::byte, 4> original{};
    std::memcpy(original.data(), site, original.size());
    threads.emplace_back(run, [&] { writeCode(site, original.data(), original.size()); });
    threads.emplace_back(run, [&] {
        std::array<std::byte, 4> bytes{};
        readCode(site, bytes.data(), bytes.size());
        wrong += bytes != original ? 1 : 0;
    });
    run([&] {
        enableHook(address(taggedJump));
        disableHook(address(taggedJump));
        switchAllHooks(HookState::Enabled);
        switchAllHooks(HookState::Disabled);
    });
    for (auto& thread : threads) {
        thread.join();
    }
    threads.clear();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(patchSite(1), 8);
    EXPECT_EQ(MemoryMap::read().find(reinterpret_cast<std::uintptr_t>(site))->access, Access::Read | Access::Execute);
}

/// Waits until `thread` sleeps in the system: it can't tell us itself.
void waitUntilAsleep(pid_t thread) {
    const auto path = "/proc/self/task/" + std::to_string(thread) + "/stat";
    char state = 'R';
    while (state != 'S') {
        std::this_thread::yield();
        char text[256]{};
        if (FILE* file = std::fopen(path.c_str(), "r")) {
            const auto size = std::fread(text, 1, sizeof text - 1, file);
            std::fclose(file);
            const char* const name = static_cast<const char*>(memrchr(text, ')', size));
            state = name != nullptr ? name[2] : 'R';
        }
    }
}

TEST_F(HookThreadsTest, AThreadThatStandsInTheOverwrittenBytesGoesOnInTheTrampoline) {
    HookSlot slot;
    slot.store(makeHook(address(waitsInsideStart), address(+[](long) { return mark; })));
    ASSERT_NE(slot.get()->trampoline, nullptr);
    std::atomic<pid_t> id{0};
    long result = 0;
    std::thread waiting{[&] {
        id = gettid();
        result = callWaitsInsideStart(0);
    }};
    waitUntil([&] { return id != 0; });
    waitUntilAsleep(id);
    switchAllHooks(HookState::Enabled);
    waiting.join();
    EXPECT_EQ(result, -EINTR);
    EXPECT_EQ(callWaitsInsideStart(0), mark);
}

TEST_F(HookThreadsTest, AThreadThatRefusesSignalsIsNeitherWaitedForNorHarmedLater) {
    std::atomic<pid_t> id{0};
    std::atomic<bool> open{false};
    std::atomic<bool> done{false};
    threads.emplace_back([&] {
        sigset_t all;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, nullptr);
        id = gettid();
        open.wait(false);
        pthread_sigmask(SIG_UNBLOCK, &all, nullptr); // A signal that is still under way would end the process.
        done = true;
    });
    waitUntil([&] { return id != 0; });
    waitUntilAsleep(id);
    switchAllHooks(HookState::Enabled);
    EXPECT_EQ(manySmall(1), 8 + mark);
    hookLibraryUninit();
    waitUntilHooksUnused({});
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    }
    open = true;
    open.notify_all();
    waitUntil([&] { return done.load(); });
}

TEST_F(HookThreadsTest, HeldThreadsStandStillAndThenGoOn) {
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([this] {
            while (!stop) {
                ++steps;
            }
        });
    }
    waitUntil([&] { return steps != 0; });
    long first = 0;
    long second = 0;
    {
        const HeldThreads held;
        ASSERT_TRUE(held);
        // Relaxed: for ThreadSanitizer any other order is a lock, which a held thread may own.
        first = steps.load(std::memory_order_relaxed);
        for (int i = 0; i < 1'000'000; ++i) {
            second = steps.load(std::memory_order_relaxed);
        }
    }
    EXPECT_EQ(first, second);
    waitUntil([&] { return steps != second; });
}

/// A handler of the game's might want what a held thread owns.
TEST_F(HookThreadsTest, ASignalToTheHolderWaitsUntilTheThreadsGoOn) {
    static std::atomic<bool> handled{false};
    signal(SIGUSR1, [](int) { handled.store(true, std::memory_order_relaxed); });
    bool early = false;
    {
        const HeldThreads held;
        ASSERT_TRUE(held);
        raise(SIGUSR1);
        early = handled.load(std::memory_order_relaxed);
    }
    EXPECT_FALSE(early);
    EXPECT_TRUE(handled);
}

std::atomic<bool> insideOriginal;
std::atomic<bool> leaveOriginal;
long blockingTarget(long argument) {
    insideOriginal = true;
    waitUntil([&] { return leaveOriginal.load(); });
    return argument + 7;
}

/// Starts the last step of the eject, and says whether it is through.
struct LastStep {
    explicit LastStep(AddressRange library = {})
        : thread{[this, library] {
              waitUntilHooksUnused(library);
              through = true;
          }} {}
    ~LastStep() { thread.join(); }

    /// Gives a wait that doesn't wait the time to be through.
    [[nodiscard]] bool waits() const {
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
        return !through;
    }

    std::atomic<bool> through{false};
    std::thread thread;
};

TEST_F(HookThreadsTest, TrampolinesStayWhileAThreadIsInsideTheOriginalFunction) {
    slotOf<0>.store(makeHook(address(blockingTarget), address(detour<0>)));
    insideOriginal = false;
    leaveOriginal = false;
    const auto* const trampoline = address(slotOf<0>.trampoline<Function>());
    ASSERT_NE(trampoline, nullptr);
    switchAllHooks(HookState::Enabled);
    Function* volatile target = blockingTarget;
    long result = 0;
    std::thread game{[&] { result = target(1); }};
    waitUntil([&] { return insideOriginal.load(); });
    switchAllHooks(HookState::Disabled);
    hookLibraryUninit();
    {
        const LastStep last;
        EXPECT_TRUE(last.waits());
        EXPECT_TRUE(isReadable(trampoline, 1));
        leaveOriginal = true;
        game.join();
    }
    EXPECT_EQ(result, 8 + mark);
    EXPECT_FALSE(isReadable(trampoline, 1));
}

TEST_F(HookThreadsTest, TheLastStepWaitsForAThreadInTheLibraryThatNoGuardCounts) {
    int set = 0;
    std::atomic<bool> started{false};
    std::thread game{[&] {
        started = true;
        spinsUntilSet(&set);
    }};
    waitUntil([&] { return started.load(); });
    hookLibraryUninit();
    {
        // The thread may need a moment more to get there.
        const AddressRange library{reinterpret_cast<std::uintptr_t>(&spinsUntilSet),
                                   reinterpret_cast<std::uintptr_t>(spinsUntilSetEnd)};
        while (true) {
            const HeldThreads held;
            if (held && held.anyInside(&library, 1)) {
                break;
            }
        }
        const LastStep last{library};
        EXPECT_TRUE(last.waits());
        std::atomic_ref{set}.store(1);
        game.join();
    }
}

TEST(DetourGuardTest, CountsThreadsBeyondItsSlotsToo) {
    constexpr int many = 300;
    std::atomic<int> inside{0};
    std::atomic<bool> leave{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < many; ++i) {
        threads.emplace_back([&] {
            const DetourGuard outer;
            { const DetourGuard inner; }
            ++inside;
            leave.wait(false);
        });
    }
    waitUntil([&] { return inside == many; });
    EXPECT_TRUE(DetourGuard::anyAlive());
    leave = true;
    leave.notify_all();
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_FALSE(DetourGuard::anyAlive());
}

} // namespace
} // namespace velmor
