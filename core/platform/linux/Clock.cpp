#include "core/platform/Clock.h"

#include "core/platform/HostServices.h"
#include "core/platform/PlatformServices.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace velmor {

std::int64_t steadyNanoseconds() {
    if (const auto hostClock = hostServices().steadyNanoseconds) {
        return hostClock();
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

std::int64_t systemMilliseconds() {
    if (const auto hostClock = hostServices().systemMilliseconds) {
        return hostClock();
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void sleepFor(std::chrono::milliseconds duration) {
    if (duration <= duration.zero()) {
        return;
    }
    if (const auto hostSleep = hostServices().sleepMilliseconds) {
        constexpr std::int64_t longest = std::numeric_limits<std::uint32_t>::max();
        hostSleep(static_cast<std::uint32_t>(std::min<std::int64_t>(duration.count(), longest)));
        return;
    }
    std::this_thread::sleep_for(duration); // goes on with the rest after a signal
}

} // namespace velmor
