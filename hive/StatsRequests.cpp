#include "hive/StatsRequests.h"

#include "core/Client.h"
#include "core/base/Relaxed.h"

#include <algorithm>
#include <utility>

namespace velmor {
namespace {

/// More than a player can want to know at once. A server that says nothing keeps them all for some seconds.
constexpr std::size_t mostRequests = 16;

// Not a static of the function below: see core/lifecycle/entry.cpp.
StatsRequests requests;

} // namespace

StatsRequests& statsRequests() {
    return requests;
}

bool StatsRequests::start(StatsRequest request) {
    // Held until the thread is noted, since it may look for itself at once.
    const std::lock_guard locked(lock_);
    forgetEnded();
    if (closed_ || running_.size() >= mostRequests) {
        return false;
    }
    running_.reserve(running_.size() + 1);
    waiting_.push_back(std::move(request));
    const LibraryThread thread = startLibraryThread(runThread);
    if (thread == LibraryThread{}) {
        waiting_.pop_back();
        return false;
    }
    running_.push_back({thread, false});
    return true;
}

void StatsRequests::end() {
    std::vector<Running> left;
    {
        const std::lock_guard locked(lock_);
        closed_ = true;
        left.swap(running_);
    }
    for (const Running& request : left) {
        joinLibraryThread(request.thread);
    }
}

void StatsRequests::runThread() {
    requests.tell(fetchStatsLines(requests.takeNext()));
}

StatsRequest StatsRequests::takeNext() {
    const std::lock_guard locked(lock_);
    StatsRequest next = std::move(waiting_.front());
    waiting_.pop_front();
    return next;
}

void StatsRequests::tell(std::vector<std::string> lines) {
    // Under the lock, so that the lines of two answers don't mix.
    const std::lock_guard locked(lock_);
    // What failed because the client leaves is nobody's concern.
    if (!readRelaxed(client.ejectRequested)) {
        for (std::string& line : lines) {
            addPendingChat(std::move(line));
        }
    }
    for (Running& request : running_) {
        request.ended = request.ended || isCurrentThread(request.thread);
    }
}

void StatsRequests::forgetEnded() {
    // One that counts as ended only has to let go of the lock, which it has done.
    for (const Running& request : running_) {
        if (request.ended) {
            joinLibraryThread(request.thread);
        }
    }
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const Running& one) { return one.ended; }),
                   running_.end());
}

} // namespace velmor
