#include "core/base/TimeList.h"

#include <gtest/gtest.h>
#include <thread>

namespace velmor {
namespace {

TEST(TimeList, IsFilledOnOneThreadAndEmptiedOnAnother) {
    TimeList clicks;
    std::thread input([&clicks] {
        for (std::int64_t now = 1; now <= 200'000; ++now) {
            clicks.add(now / 10);
        }
    });
    for (std::int64_t now = 0; now < 2'000; ++now) {
        clicks.dropOld(now);
    }
    input.join();
    clicks.dropOld(20'999);
    EXPECT_EQ(clicks.size(), 1U);
}

} // namespace
} // namespace velmor
