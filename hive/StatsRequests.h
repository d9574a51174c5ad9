#pragma once

#include "core/platform/LoadedCode.h"
#include "hive/HiveStats.h"

#include <deque>
#include <mutex>
#include <vector>

namespace velmor {

/// The requests for statistics that are under way, each on a thread of its own, which ends when its lines are queued
/// for the chat.
///
/// The library can't leave before these threads. cancelWebRequests() makes that quick; end() waits for it.
class StatsRequests {
public:
    /// Returns at once; any thread. False if there are too many, the system has no thread left, or end() was called.
    [[nodiscard]] bool start(StatsRequest request);

    /// Waits for all that are under way. None is started any more.
    void end();

private:
    struct Running {
        LibraryThread thread;
        bool ended;
    };

    static void runThread();
    [[nodiscard]] StatsRequest takeNext();
    /// As the last thing that a request's thread does.
    void tell(std::vector<std::string> lines);
    void forgetEnded();

    std::mutex lock_;
    bool closed_{};
    /// Each is for whichever of the threads comes first.
    std::deque<StatsRequest> waiting_;
    std::vector<Running> running_;
};

/// The process's requests.
[[nodiscard]] StatsRequests& statsRequests();

} // namespace velmor
