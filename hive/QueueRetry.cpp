#include "hive/QueueRetry.h"

#include "hive/LineText.h"

namespace velmor {
namespace {

constexpr std::int32_t ticksBeforeRetry = 15;
constexpr std::int32_t mostRetries = 2;

} // namespace

void QueueRetry::expectReply() {
    const std::lock_guard guard(lock_);
    replyOpen_ = true;
    pending_ = false;
    countdown_ = 0;
}

bool QueueRetry::takesLine(std::string_view line) {
    const std::lock_guard guard(lock_);
    if (!replyOpen_) {
        return false;
    }
    if (contains(line, "too quickly")) {
        replyOpen_ = false;
        pending_ = refusals_ < mostRetries;
        countdown_ = pending_ ? ticksBeforeRetry : 0;
        refusals_ = pending_ ? refusals_ + 1 : 0;
        return true;
    }
    return contains(line, "Unknown command");
}

bool QueueRetry::isPending() const {
    const std::lock_guard guard(lock_);
    return pending_;
}

bool QueueRetry::countDown() {
    const std::lock_guard guard(lock_);
    if (!pending_ || --countdown_ != 0) {
        return false;
    }
    pending_ = false;
    replyOpen_ = true;
    return true;
}

void QueueRetry::stop() {
    const std::lock_guard guard(lock_);
    replyOpen_ = pending_ = false;
    countdown_ = 0;
}

void QueueRetry::forget() {
    stop();
    const std::lock_guard guard(lock_);
    refusals_ = 0;
}

} // namespace velmor
