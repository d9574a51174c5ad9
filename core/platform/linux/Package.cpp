#include "core/platform/Package.h"

#include "core/platform/HostServices.h"
#include "core/platform/PlatformServices.h"

namespace velmor {

PackageVersion packageVersion() {
    std::uint16_t version[4]{};
    if (const auto hostVersion = hostServices().packageVersion) {
        hostVersion(version);
    }
    return {.major = version[0], .minor = version[1], .build = version[2], .revision = version[3]};
}

} // namespace velmor
