// A process in which nothing is what the client looks for: it holds none of the patterns and offers no services. It
// loads the library, goes on living beside it, asks it to leave and looks whether it has.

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
    for (int i = 0; i < 1000; ++i) {
        bool found = false;
        std::ifstream stream(file);
        for (std::string line; std::getline(stream, line);) {
            found = found || (line.find(text) != std::string::npos && line.find(other) != std::string::npos);
        }
        if (found == there) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

} // namespace

int main(int /*count*/, char** words) {
    const std::string library = words[1];
    const std::string log = words[2];
    void* const handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr || !waitFor(true, log, "Velmor is running")) {
        std::puts("the client did not start");
        return 1;
    }
    auto* const requestEject = reinterpret_cast<void (*)(bool)>(dlsym(handle, "velmor_requestEject"));
    requestEject(false);
    if (!waitFor(false, "/proc/self/maps", library, "r-xp")) {
        std::puts("the client did not leave");
        return 2;
    }
    return 0;
}
