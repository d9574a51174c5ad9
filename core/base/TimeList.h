#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace velmor {

/// When something happened within the last second, by steadyMillis(). Any thread: clicks come on the game's input
/// thread and grow old on the one that renders.
class TimeList {
public:
    void add(std::int64_t now) {
        const std::lock_guard locked(lock_);
        times_.push_back(now);
    }

    /// Forgets what is a second old or older.
    void dropOld(std::int64_t now) {
        constexpr std::int64_t keptMillis = 1000;
        const std::lock_guard locked(lock_);
        std::erase_if(times_, [now](std::int64_t time) { return now - time >= keptMillis; });
    }

    [[nodiscard]] std::size_t size() const {
        const std::lock_guard locked(lock_);
        return times_.size();
    }

private:
    mutable std::mutex lock_;
    std::vector<std::int64_t> times_;
};

} // namespace velmor
