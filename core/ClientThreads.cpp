#include "core/ClientThreads.h"

#include "core/Client.h"
#include "core/Eject.h"
#include "core/Log.h"
#include "core/Relaxed.h"
#include "core/Scrambled.h"
#include "core/Startup.h"
#include "core/platform/Clock.h"
#include "core/platform/LoadedCode.h"
#include "core/platform/UiThread.h"
#include "core/platform/Web.h"

#include <chrono>

namespace velmor {
namespace {

using namespace std::chrono_literals;

LibraryThread mainThread{};
LibraryThread watchThread{};
LibraryThread fpsThread{};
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
    joinLibraryThread(fpsThread);
}

[[noreturn]] void endWithLibrary() {
    stopLog();
    watchThread = {};
    releaseLibraryAndEndThread(client.moduleHandle);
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
    joinLibraryThread(mainThread);
    requestEject(readRelaxed(client.silentEject));
    runOnUiThread(eject);
    awaitFpsThread();
    leaveCode();
    endWithLibrary();
}

} // namespace

void startMainThread() {
    mainThread = startLibraryThread(startClient);
}

void startWatchThread() {
    watchThread = startLibraryThread(watch);
}
void startFpsThread() {
    fpsThreadEnded = false;
    fpsThread = startLibraryThread(countFrames);
    fpsThreadEnded = fpsThread == LibraryThread{};
}

void leaveGame() {
    mainThread = {};
    releaseLibraryAndEndThread(client.moduleHandle);
}

void stopThreads() {
    writeRelaxed(clientRunning, false);
    cancelWebRequests();
    joinLibraryThread(mainThread);
    joinLibraryThread(watchThread);
    joinLibraryThread(fpsThread);
}

} // namespace velmor
