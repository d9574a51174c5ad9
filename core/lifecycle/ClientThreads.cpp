#include "core/lifecycle/ClientThreads.h"

#include "core/Client.h"
#include "core/Log.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/detours/InstallHooks.h"
#include "core/lifecycle/Eject.h"
#include "core/lifecycle/Startup.h"
#include "core/platform/Clock.h"
#include "core/platform/LoadedCode.h"
#include "core/platform/UiThread.h"
#include "core/platform/Web.h"
#include "hive/StatsRequests.h"

#include <chrono>
#include <exception>
#include <mutex>
#include <utility>

namespace velmor {
namespace {

using namespace std::chrono_literals;

/// One of the threads. Its end may be waited for once only, but at the game's exit more than one may want to: whoever
/// takes the thread out of here does it.
class ClientThread {
public:
    /// False if the system refuses.
    [[nodiscard]] bool start(void (*run)()) {
        // Held until the thread is noted here, since it may look for itself at once.
        const std::lock_guard locked(lock);
        thread = startLibraryThread(run);
        return thread != LibraryThread{};
    }

    void join() { joinLibraryThread(take()); }

    /// On the thread itself, before it goes unwaited for: false if somebody does wait for it.
    [[nodiscard]] bool leave() { return take() != LibraryThread{}; }

private:
    LibraryThread take() {
        const std::lock_guard locked(lock);
        return std::exchange(thread, LibraryThread{});
    }

    std::mutex lock;
    LibraryThread thread{};
};

constinit ClientThread mainThread;
constinit ClientThread hookThread;
constinit ClientThread watchThread;
constinit ClientThread fpsThread;
bool fpsThreadEnded{true};

void countFrames() {
    // In slices, so that an eject need not wait for a whole second.
    constexpr int slicesPerSecond = 20;
    for (int slice = 1; readRelaxed(clientRunning); ++slice) {
        sleepFor(1000ms / slicesPerSecond);
        if (slice == slicesPerSecond) {
            slice = 0;
            writeRelaxed(client.fps, static_cast<std::int32_t>(client.frameTimes.size()));
        }
    }
    writeRelaxed(fpsThreadEnded, true);
}

// A thread that sleeps by the game's clock must not be waited for by any other means than that clock.
void awaitFpsThread() {
    while (!readRelaxed(fpsThreadEnded)) {
        sleepFor(20ms);
    }
    fpsThread.join();
}

void makeHooks() {
    try {
        installHooks();
    } catch (const std::exception& error) {
        // What there is of them is as good as it was.
        logLine(scrambled<"Not all hooks could be made: ">() + error.what());
    }
}

/// The end of `self`, the last thread. Returns only if the process ends just now.
void endWithLibrary(ClientThread& self) {
    stopLog();
    if (self.leave()) {
        releaseLibraryAndEndThread(client.moduleHandle);
    }
}

void watch() {
    while (readRelaxed(clientRunning)) {
        if (readRelaxed(client.ejectRequested)) {
            writeRelaxed(clientRunning, false);
        } else {
            sleepFor(20ms);
        }
    }
    if (!readRelaxed(client.ejectRequested)) {
        return; // the process is ending
    }
    logLine(scrambled<"Ejecting">());
    cancelWebRequests();
    mainThread.join();
    // On the game's thread all of it: on this one the game could end meanwhile.
    const auto takeDown = [] {
        requestEject(readRelaxed(client.silentEject));
        eject();
    };
    if (!runOnUiThread(takeDown)) {
        return; // the process is ending, and little of the game may be left
    }
    awaitFpsThread();
    statsRequests().end();
    leaveCode();
    endWithLibrary(watchThread);
}

} // namespace

void startMainThread() {
    client.moduleHandle = holdOwnLibrary();
    // Without a thread there is no client: the library lies idle, and there is no log yet to say so.
    (void)mainThread.start(startClient);
}

bool startHookThread() {
    return hookThread.start(makeHooks);
}

bool startWatchThread() {
    return watchThread.start(watch);
}

bool startFpsThread() {
    writeRelaxed(fpsThreadEnded, false);
    const bool started = fpsThread.start(countFrames);
    if (!started) {
        writeRelaxed(fpsThreadEnded, true);
    }
    return started;
}

void awaitHooks() {
    hookThread.join();
}

void leaveGame() {
    hookThread.join();
    hookLibraryUninit();
    leaveCode();
    endWithLibrary(mainThread);
}

void stopThreads() {
    writeRelaxed(clientRunning, false);
    cancelWebRequests();
    mainThread.join();
    hookThread.join();
    watchThread.join();
    fpsThread.join();
    statsRequests().end();
}

} // namespace velmor
