#include "core/platform/HostServices.h"

#include "core/platform/PlatformServices.h"

#include <dlfcn.h>

namespace velmor {
namespace {

constexpr PlatformServices noServices{};

const PlatformServices& findServices() {
    const void* table = dlsym(RTLD_DEFAULT, "platformServices");
    return table != nullptr ? *static_cast<const PlatformServices*>(table) : noServices;
}

/// Looks the table up while the library loads. The first use may come as late as the library's destructor, where
/// dlsym would wait for the loader's lock.
[[maybe_unused]] const PlatformServices& lookedUpAtLoad = hostServices();

} // namespace

const PlatformServices& hostServices() {
    static const PlatformServices& services = findServices();
    return services;
}

} // namespace velmor
