#include "core/platform/Random.h"

#include "core/platform/HostServices.h"
#include "core/platform/PlatformServices.h"

#include <sys/random.h>

namespace velmor {

std::uint32_t randomSeed() {
    if (const auto ask = hostServices().randomSeed) {
        return ask();
    }
    std::uint32_t seed = 0;
    return getrandom(&seed, sizeof seed, GRND_NONBLOCK) == sizeof seed ? seed : 0;
}

} // namespace velmor
