#include "sandbox/platform/ClientLoader.h"

#include <filesystem>
#include <fstream>

#include <dlfcn.h>

namespace sandbox::loader {

std::string load(const std::string& path) {
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(path, error).string();
    if (isLoaded(absolute)) {
        return "already loaded";
    }
    // The handle is dropped on purpose: what is loaded is its own master from here on.
    if (dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL) == nullptr) {
        return dlerror();
    }
    return {};
}

bool isLoaded(const std::string& path) {
    std::error_code error;
    const std::string real = std::filesystem::weakly_canonical(path, error).string();
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // Tools may map the file to read its symbols; only code counts.
        if (line.find(" r-xp ") != std::string::npos && line.size() > real.size() &&
            line.compare(line.size() - real.size(), real.size(), real) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace sandbox::loader
