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

bool isMapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("r-xp") != std::string::npos && line.find(library) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool waitFor(bool (*condition)(const std::string&), const std::string& argument) {
    for (int i = 0; i < 1000; ++i) {
        if (condition(argument)) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

bool hasStarted(const std::string& log) {
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        if (line.find("Velmor is running") != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int /*count*/, char** words) {
    const std::string library = words[1];
    const std::string log = words[2];
    void* const handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr || !waitFor(hasStarted, log)) {
        std::puts("the client did not start");
        return 1;
    }
    auto* const requestEject = reinterpret_cast<void (*)(bool)>(dlsym(handle, "velmor_requestEject"));
    requestEject(false);
    if (!waitFor([](const std::string& name) { return !isMapped(name); }, library)) {
        std::puts("the client did not leave");
        return 2;
    }
    return 0;
}
