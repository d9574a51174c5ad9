// A process in which nothing is what the client looks for: it holds none of the patterns and offers no services but,
// at most, a web server. It loads the library, goes on living beside it, and parts from it in one of several ways.

#include "core/platform/PlatformServices.h"
#include "tests/support/SilentNameServer.h"

#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

const char* webServer = nullptr;

constexpr PlatformServices withWebServer() {
    PlatformServices services{};
    services.webServer = [] { return webServer; };
    return services;
}

/// Waits until a line of `file` with both texts in it is there, or is not.
bool waitFor(bool there, const std::string& file, const std::string& text, const std::string& other = "") {
    for (int i = 0; i < 10'000; ++i) {
        bool found = false;
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);) {
            found = found || (line.find(text) != std::string::npos && line.find(other) != std::string::npos);
        }
        if (found == there) {
            return true;
        }
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

std::ptrdiff_t threadCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

/// The look-up goes on in code that has to be there still. `threads` are those of the game itself.
void endLookUp(std::ptrdiff_t threads) {
    velmor::test::endLookUps();
    while (threadCount() > threads) {
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace

extern "C" __attribute__((visibility("default"), used)) constexpr PlatformServices platformServices = withWebServer();

/// LIBRARY LOG LINE WAY [SERVER]: once the client has logged LINE (or at once, without one; or, with a SERVER, once
/// that one's name is being looked up), it is to "eject", the library is to "close" without having been asked, which
/// changes nothing for the client, and to eject then, or the process is to "exit" with it.
int main(int count, char** words) {
    const std::string library = words[1];
    webServer = count > 5 ? words[5] : nullptr;
    const std::string way = words[4];
    // Sanitizers bring up a thread of their own with the first one that is made.
    std::thread([] {}).join();
    const std::ptrdiff_t threads = threadCount();
    void* const handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    const bool atOnce = *words[3] == '\0';
    if (handle == nullptr || (!atOnce && !waitFor(true, words[2], words[3]))) {
        std::puts("the client did not start");
        return 1;
    }
    if (webServer != nullptr) {
        velmor::test::lookingUp.wait(false);
    }
    if (way == "exit") {
        return 0;
    }
    const auto requestEject = reinterpret_cast<void (*)(bool)>(dlsym(handle, "velmor_requestEject"));
    if (way == "close") {
        dlclose(handle);
        std::this_thread::sleep_for(5ms);
    }
    requestEject(false);
    if (!waitFor(false, "/proc/self/maps", library, "r-xp")) {
        std::puts("the client did not leave");
        return 2;
    }
    if (velmor::test::lookingUp) {
        endLookUp(threads);
    }
    return 0;
}
