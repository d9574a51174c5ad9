#include "sandbox/platform/Services.h"

#include "core/platform/PlatformServices.h"
#include "sandbox/platform/GameClock.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <random>
#include <set>

namespace sandbox::services {
namespace {

std::mutex lock;
std::array<std::uint16_t, 4> version{1, 21, 4403, 0};
std::string clipboard;
void (*clipboardSink)(const std::string&){};
/// All that were ever set: whoever was given one may still be reading it.
std::set<std::string> webServers{""};
const std::string* webServerSet{};
const std::string* firstWebServer = &*webServers.begin();

void packageVersion(std::uint16_t* out) {
    const std::lock_guard locked(lock);
    std::copy(version.begin(), version.end(), out);
}

void putOnClipboard(const char* text, std::size_t length) {
    const std::lock_guard locked(lock);
    clipboard.assign(text, length);
    if (clipboardSink != nullptr) {
        clipboardSink(clipboard);
    }
}

const char* webServerAddress() {
    const std::lock_guard locked(lock);
    return (webServerSet == nullptr ? firstWebServer : webServerSet)->c_str();
}

std::uint32_t randomSeed() {
    static std::atomic<std::uint32_t> asked{0};
    return clock::isScripted() ? ++asked : std::random_device{}();
}

} // namespace

void setPackageVersion(const std::array<std::uint16_t, 4>& newVersion) {
    const std::lock_guard locked(lock);
    version = newVersion;
}

std::string clipboardText() {
    const std::lock_guard locked(lock);
    return clipboard;
}

void setClipboardSink(void (*sink)(const std::string&)) {
    const std::lock_guard locked(lock);
    clipboardSink = sink;
}

void setWebServer(const std::string& address) {
    const std::lock_guard locked(lock);
    webServerSet = &*webServers.insert(address).first;
}

std::string webServer() {
    const std::lock_guard locked(lock);
    return webServerSet == nullptr ? std::string() : *webServerSet;
}

void setFirstWebServer(const std::string& address) {
    const std::lock_guard locked(lock);
    firstWebServer = &*webServers.insert(address).first;
}

} // namespace sandbox::services

extern "C" __attribute__((visibility("default"), used)) const PlatformServices platformServices{
    sandbox::clock::steadyNanoseconds,   sandbox::clock::systemMilliseconds, sandbox::clock::sleepMilliseconds,
    sandbox::services::packageVersion,   sandbox::clock::runOnGameThread,    sandbox::services::putOnClipboard,
    sandbox::services::webServerAddress, sandbox::services::randomSeed,
};
