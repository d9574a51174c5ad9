// A process in which nothing is what the client looks for: it holds none of the patterns and offers no services. It
// loads the library, goes on living beside it, and parts from it in one of several ways.

#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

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

} // namespace

/// LIBRARY LOG LINE WAY: once the client has logged LINE (or at once, without one), it is to "eject", the library is to
/// "close" without having been asked, which changes nothing for the client, and to eject then, or the process is to
/// "exit" with it.
int main(int /*count*/, char** words) {
    const std::string library = words[1];
    const std::string way = words[4];
    void* const handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    const bool atOnce = *words[3] == '\0';
    if (handle == nullptr || (!atOnce && !waitFor(true, words[2], words[3]))) {
        std::puts("the client did not start");
        return 1;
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
    return 0;
}
