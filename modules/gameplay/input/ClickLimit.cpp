#include "modules/gameplay/input/ClickLimit.h"

#include "core/platform/Clock.h"

namespace velmor {

bool ClickLimit::blocks(std::int32_t delay) {
    const std::int64_t now = systemMilliseconds();
    const std::int64_t passed = now - last_.load(std::memory_order_relaxed);
    if (passed >= 0 && passed < delay) {
        return true;
    }
    last_.store(now, std::memory_order_relaxed);
    return false;
}

} // namespace velmor
