#include "core/Assets.h"

#include "core/ClientPaths.h"
#include "core/ContentServer.h"
#include "core/platform/Web.h"

#include <system_error>

namespace velmor {
namespace {

/// Anything smaller is what a failed download left behind.
constexpr std::uintmax_t smallestLogoBytes = 100;

} // namespace

void fetchAssets(const std::string& base) {
    for (const auto& directory : {ClientPaths::images(), ClientPaths::crosshair(), ClientPaths::blockOverlay()}) {
        ClientPaths::ensureDirectory(directory);
    }
    const auto logo = ClientPaths::images() / "icon.png";
    std::error_code failure;
    const auto size = std::filesystem::file_size(logo, failure);
    if (!failure && size < smallestLogoBytes) {
        std::filesystem::remove(logo, failure);
    }
    if (!std::filesystem::exists(logo, failure)) {
        webDownload(contentAddress(base, "/logo.png"), logo);
    }
}

} // namespace velmor
