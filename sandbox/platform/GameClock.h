#pragma once

#include <cstdint>
#include <set>

/// The game's time, and the threads that live by it.
///
/// In a window it is the system's. In a script it stands still but for advance(): a thread that sleeps on it is woken
/// when the time has come, and the game goes on only when that thread sleeps again, has ended or waits for the game. So
/// what a script does never depends on how fast the machine is.
namespace sandbox::clock {

enum class Mode { Real, Scripted };

/// To be called by the game's thread, before any thread that isn't the game's own is about.
void start(Mode mode);
/// Any thread.
[[nodiscard]] bool isScripted();

[[nodiscard]] std::int64_t steadyNanoseconds();
[[nodiscard]] std::int64_t systemMilliseconds();
/// Sets the scripted system clock; its steady one goes on.
void setSystemMilliseconds(std::int64_t milliseconds);
/// Any thread.
void sleepMilliseconds(std::uint32_t milliseconds);

/// Scripted only, on the game's thread: lets time go by, waking sleepers in the order of their deadlines.
void advance(std::int64_t nanoseconds);

/// Scripted only, on the game's thread: waits until every thread that isn't the game's sleeps on this clock or has
/// ended. Runs what they hand to the UI thread meanwhile. False if that takes more than 20 seconds.
bool settle();
/// Of the whole process, by thread id.
[[nodiscard]] std::set<int> currentThreads();
/// Whether a thread is about that isn't the game's.
[[nodiscard]] bool hasForeignThreads();

/// The threads that begin to exist while this does are the game's own.
class OwnThreads {
public:
    OwnThreads();
    ~OwnThreads();
    OwnThreads(const OwnThreads&) = delete;
    OwnThreads& operator=(const OwnThreads&) = delete;

private:
    std::set<int> before_;
};

/// Hands `task(argument)` to the game's thread and returns when it has run; at once if this is that thread. False if
/// the game has ended.
bool runOnGameThread(void (*task)(void*), void* argument);
/// On the game's thread: runs what was handed over.
void runHandedTasks();
/// On the game's thread: it ends. Nobody sleeps any more, and nothing that is handed over will run.
void stop();

} // namespace sandbox::clock
