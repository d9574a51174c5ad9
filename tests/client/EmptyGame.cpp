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

bool isMapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("r-xp") != std::string::npos && line.find(library) != std::string::npos) {
            return true;
        }
    }
    return false;
}

template <typename Condition>
bool waitFor(Condition condition) {
    for (int i = 0; i < 10'000; ++i) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

bool holds(const char* file, const std::string& text) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return text.empty();
}

} // namespace

/// LIBRARY LOG LINE WAY: once the client has logged LINE (or at once, without one), it is to "eject", the library is to
/// "close" without having been asked, or the process is to "exit" with it.
int main(int /*count*/, char** words) {
    const std::string library = words[1];
    const std::string way = words[4];
    void* const handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr || !waitFor([&] { return holds(words[2], words[3]); })) {
        std::puts("the client did not start");
        return 1;
    }
    if (way == "exit") {
        return 0;
    }
    if (way == "close") {
        dlclose(handle);
    } else {
        reinterpret_cast<void (*)(bool)>(dlsym(handle, "velmor_requestEject"))(false);
    }
    if (!waitFor([&] { return !isMapped(library); })) {
        std::puts("the client did not leave");
        return 2;
    }
    return 0;
}
