#pragma once

#include "core/base/Relaxed.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmor {

/// When something happened within the last second, by steadyMillis(). One thread keeps it; any may ask for its length.
class TimeList {
public:
    void add(std::int64_t now) {
        times_.push_back(now);
        writeRelaxed(count_, times_.size());
    }

    /// Forgets what is a second old or older.
    void dropOld(std::int64_t now) {
        constexpr std::int64_t keptMillis = 1000;
        const auto firstKept =
            std::find_if(times_.begin(), times_.end(), [now](std::int64_t time) { return now - time < keptMillis; });
        times_.erase(times_.begin(), firstKept);
        writeRelaxed(count_, times_.size());
    }

    [[nodiscard]] std::size_t size() const { return readRelaxed(count_); }

private:
    /// In ascending order.
    std::vector<std::int64_t> times_;
    std::size_t count_{};
};

} // namespace velmor
