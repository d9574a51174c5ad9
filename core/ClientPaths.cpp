#include "core/ClientPaths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace velmor {
namespace {

// Not inside the function: see core/lifecycle/entry.cpp.
std::mutex roamingStateLock;
std::filesystem::path keptRoamingState;

} // namespace

std::filesystem::path ClientPaths::roamingState() {
    const std::lock_guard lock(roamingStateLock);
    if (keptRoamingState.empty()) {
        const char* localData = std::getenv("LOCALAPPDATA");
        if (localData == nullptr || *localData == '\0') {
            return {};
        }
        std::error_code failure;
        const std::filesystem::path relative = std::filesystem::path(localData) / ".." / "RoamingState" / "";
        // Made normal as a text: LOCALAPPDATA itself need not exist.
        keptRoamingState = std::filesystem::absolute(relative, failure).lexically_normal();
    }
    return keptRoamingState;
}

std::filesystem::path ClientPaths::root() {
    return roamingState() / "Velmor" / "";
}
std::filesystem::path ClientPaths::skins() {
    return root() / "Skins";
}
std::filesystem::path ClientPaths::configs() {
    return root() / "Configs";
}
std::filesystem::path ClientPaths::audio() {
    return root() / "Audio";
}
std::filesystem::path ClientPaths::screenshots() {
    return root() / "Screenshots";
}
std::filesystem::path ClientPaths::images() {
    return root() / "Images";
}
std::filesystem::path ClientPaths::crosshair() {
    return images() / "Crosshair";
}
std::filesystem::path ClientPaths::blockOverlay() {
    return images() / "BlockOverlay";
}

void ClientPaths::ensureDirectory(const std::filesystem::path& directory) {
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (failure) {
        throw std::filesystem::filesystem_error("create_directory", directory, failure);
    }
}

void ClientPaths::ensureDirectories() {
    for (const auto& directory : {root(), skins(), configs(), audio(), screenshots()}) {
        ensureDirectory(directory);
    }
}

} // namespace velmor
