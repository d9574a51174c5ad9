#include "core/lifecycle/ClientThreads.h"

#include "core/Client.h"
#include "core/Log.h"
#include "core/base/Relaxed.h"
#include "core/base/Scrambled.h"
#include "core/lifecycle/Eject.h"
#include "core/lifecycle/Startup.h"
#include "core/platform/Clock.h"
#include "core/platform/LoadedCode.h"
#include "core/platform/UiThread.h"
#include "core/platform/Web.h"

#include <chrono>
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
    bool start(void (*run)()) {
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

void endWithLibrary() {
    stopLog();
    if (watchThread.leave()) {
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
    leaveCode();
    endWithLibrary();
}

} // namespace

void startMainThread() {
    client.moduleHandle = ownLibrary();
    mainThread.start(startClient);
}

void startWatchThread() {
    watchThread.start(watch);
}
void startFpsThread() {
    writeRelaxed(fpsThreadEnded, false);
    if (!fpsThread.start(countFrames)) {
        writeRelaxed(fpsThreadEnded, true);
    }
}

void leaveGame() {
    if (mainThread.leave()) {
        releaseLibraryAndEndThread(client.moduleHandle);
    }
}

void stopThreads() {
    writeRelaxed(clientRunning, false);
    cancelWebRequests();
    mainThread.join();
    watchThread.join();
    fpsThread.join();
}

} // namespace velmor
