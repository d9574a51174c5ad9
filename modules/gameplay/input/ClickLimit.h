#pragma once

#include <atomic>
#include <cstdint>

namespace velmor {

/// Lets clicks of one button through that are far enough apart. On the input thread, but for reset().
class ClickLimit {
public:
    /// Whether a click of now comes less than `delay` milliseconds after the last one that was let through. If it
    /// doesn't, it is that one from now on.
    [[nodiscard]] bool blocks(std::int32_t delay);
    /// Any thread.
    void reset() { last_.store(0, std::memory_order_relaxed); }

private:
    /// Of the system's clock, which may be set back.
    std::atomic<std::int64_t> last_{0};
};

} // namespace velmor
