#include "sandbox/platform/GameClock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace sandbox::clock {
namespace {

using namespace std::chrono_literals;

// A scripted game begins on 1 January 2024 at noon.
constexpr std::int64_t scriptedEpochMilliseconds = 1704110400000;

struct Sleeper {
    pid_t thread;
    std::int64_t deadline;
    bool woken{};
};

struct HandedTask {
    void (*task)(void*);
    void* argument;
    bool done{};
};

struct State {
    Mode mode{Mode::Real};
    std::mutex lock;
    /// Raised when a thread goes to sleep, hands over a task, or has its task done.
    std::condition_variable changed;
    /// Raised for those who sleep.
    std::condition_variable wake;
    std::int64_t now{1'000'000'000};
    std::int64_t systemOffset{scriptedEpochMilliseconds - 1000};
    std::vector<Sleeper*> sleepers;
    std::deque<HandedTask*> tasks;
    std::thread::id gameThread;
    bool stopped{};
    /// By thread id.
    std::set<pid_t> own;
};

// Never destroyed: threads may still ask for the time while the process ends.
State& state() {
    static State* const instance = new State;
    return *instance;
}

bool exists(pid_t thread) {
    return ::access(("/proc/self/task/" + std::to_string(thread)).c_str(), F_OK) == 0;
}

bool sleeps(const State& s, pid_t thread) {
    return std::any_of(s.sleepers.begin(), s.sleepers.end(),
                       [thread](const Sleeper* sleeper) { return sleeper->thread == thread && !sleeper->woken; });
}

void runTasks(std::unique_lock<std::mutex>& locked) {
    State& s = state();
    while (!s.tasks.empty()) {
        HandedTask* const handed = s.tasks.front();
        s.tasks.pop_front();
        locked.unlock();
        handed->task(handed->argument);
        locked.lock();
        handed->done = true;
        s.changed.notify_all();
    }
}

/// Waits until `thread` is asleep again or gone; runs tasks meanwhile.
void awaitRest(std::unique_lock<std::mutex>& locked, pid_t thread) {
    State& s = state();
    while (!sleeps(s, thread) && exists(thread)) {
        runTasks(locked);
        s.changed.wait_for(locked, 200us);
    }
}

} // namespace

std::set<int> currentThreads() {
    std::set<int> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(std::stoi(entry.path().filename().string()));
    }
    return threads;
}

bool isScripted() {
    return state().mode == Mode::Scripted;
}

void start(Mode mode) {
    // Sanitizers bring up a thread of their own with the first one that is made: it has to be there when we count ours.
    std::thread([] {}).join();
    State& s = state();
    const std::lock_guard locked(s.lock);
    s.mode = mode;
    s.gameThread = std::this_thread::get_id();
    s.stopped = false;
    s.own = currentThreads();
}

std::int64_t steadyNanoseconds() {
    State& s = state();
    if (s.mode == Mode::Real) {
        return std::chrono::steady_clock::now().time_since_epoch() / 1ns;
    }
    const std::lock_guard locked(s.lock);
    return s.now;
}

std::int64_t systemMilliseconds() {
    State& s = state();
    if (s.mode == Mode::Real) {
        return std::chrono::system_clock::now().time_since_epoch() / 1ms;
    }
    const std::lock_guard locked(s.lock);
    return s.now / 1'000'000 + s.systemOffset;
}

void setSystemMilliseconds(std::int64_t milliseconds) {
    State& s = state();
    const std::lock_guard locked(s.lock);
    s.systemOffset = milliseconds - s.now / 1'000'000;
}

void sleepMilliseconds(std::uint32_t milliseconds) {
    State& s = state();
    if (s.mode == Mode::Real || std::this_thread::get_id() == s.gameThread) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    std::unique_lock locked(s.lock);
    Sleeper sleeper{::gettid(), s.now + std::int64_t{milliseconds} * 1'000'000};
    s.sleepers.push_back(&sleeper);
    s.changed.notify_all();
    s.wake.wait(locked, [&] { return sleeper.woken || s.stopped; });
    std::erase(s.sleepers, &sleeper);
}

void advance(std::int64_t nanoseconds) {
    State& s = state();
    std::unique_lock locked(s.lock);
    const std::int64_t target = s.now + nanoseconds;
    for (;;) {
        Sleeper* next = nullptr;
        for (Sleeper* sleeper : s.sleepers) {
            // Two with one deadline: the older thread first.
            if (!sleeper->woken && sleeper->deadline <= target &&
                (next == nullptr || sleeper->deadline < next->deadline ||
                 (sleeper->deadline == next->deadline && sleeper->thread < next->thread))) {
                next = sleeper;
            }
        }
        if (next == nullptr) {
            break;
        }
        s.now = std::max(s.now, next->deadline);
        const pid_t thread = next->thread;
        next->woken = true;
        s.wake.notify_all();
        awaitRest(locked, thread);
    }
    s.now = target;
}

bool settle() {
    State& s = state();
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    std::unique_lock locked(s.lock);
    for (;;) {
        runTasks(locked);
        const std::set<pid_t> threads = currentThreads();
        const bool atRest = std::all_of(threads.begin(), threads.end(),
                                        [&](pid_t thread) { return s.own.count(thread) != 0 || sleeps(s, thread); });
        if (atRest) {
            return true;
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        s.changed.wait_for(locked, 200us);
    }
}

bool hasForeignThreads() {
    State& s = state();
    const std::lock_guard locked(s.lock);
    const std::set<pid_t> threads = currentThreads();
    return std::any_of(threads.begin(), threads.end(), [&](pid_t thread) { return s.own.count(thread) == 0; });
}

OwnThreads::OwnThreads() : before_(currentThreads()) {}

OwnThreads::~OwnThreads() {
    State& s = state();
    const std::lock_guard locked(s.lock);
    for (const pid_t thread : currentThreads()) {
        if (before_.count(thread) == 0) {
            s.own.insert(thread);
        }
    }
}

bool runOnGameThread(void (*task)(void*), void* argument) {
    State& s = state();
    if (std::this_thread::get_id() == s.gameThread) {
        task(argument);
        return true;
    }
    HandedTask handed{task, argument};
    std::unique_lock locked(s.lock);
    if (s.stopped) {
        return false;
    }
    s.tasks.push_back(&handed);
    s.changed.notify_all();
    s.changed.wait(locked, [&] { return handed.done || s.stopped; });
    std::erase(s.tasks, &handed);
    return handed.done;
}

void runHandedTasks() {
    std::unique_lock locked(state().lock);
    runTasks(locked);
}

void stop() {
    State& s = state();
    const std::lock_guard locked(s.lock);
    s.stopped = true;
    s.changed.notify_all();
    s.wake.notify_all();
}

} // namespace sandbox::clock
