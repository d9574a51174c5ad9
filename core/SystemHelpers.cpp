#include "core/SystemHelpers.h"

#include "core/platform/Clipboard.h"

#include <fmt/format.h>

#include <mutex>

namespace velmor {
namespace {

struct GameVersion {
    PackageVersion package;
    std::string text;
};

std::once_flag gameVersionRead;
GameVersion keptGameVersion;

/// Asks the process once. Not a static of this function: see core/lifecycle/entry.cpp.
const GameVersion& gameVersion() {
    std::call_once(gameVersionRead, [] {
        keptGameVersion.package = packageVersion();
        keptGameVersion.text = playerVersion(keptGameVersion.package);
    });
    return keptGameVersion;
}

} // namespace

std::string httpGet(const std::string& url, const WebLimits& limits) {
    return webGet(url, "Mozilla/4.0 (compatible)", limits);
}

void copyToClipboard(std::string_view text) {
    setClipboardText(text);
}

const std::string& gameVersionString() {
    return gameVersion().text;
}

std::string playerVersion(const PackageVersion& version) {
    if (version.major == 0 && version.minor == 0 && version.build == 0) {
        return "unknown";
    }
    std::string text = fmt::format("{}.{}.{}", version.major, version.minor, version.build);
    text.resize(text.size() - 2);
    return text;
}

bool isGameVersion(int minor, int buildThousands) {
    return isVersion(gameVersion().package, minor, buildThousands);
}

bool isVersion(const PackageVersion& version, int minor, int buildThousands) {
    return version.minor == minor && version.build / 1000 == buildThousands;
}

} // namespace velmor
