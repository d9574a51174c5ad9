#include "sandbox/script/ClientWatch.h"

#include "sandbox/platform/ClientLoader.h"
#include "sandbox/platform/GameClock.h"
#include "sandbox/script/ScriptError.h"

#include <set>

namespace sandbox {
namespace {

constexpr int startFrames = 600;
constexpr int leaveFrames = 120;

bool exists(int thread) {
    return clock::currentThreads().count(thread) != 0;
}

void settle() {
    if (!clock::settle()) {
        throw ScriptError("a thread of the client does not come to rest");
    }
}

} // namespace

std::string ClientWatch::load(const std::string& path, bool gameIsStarting) {
    const std::set<int> before = clock::currentThreads();
    std::string error = loader::load(path);
    if (!error.empty()) {
        return error;
    }
    path_ = path;
    startsUp_ = true;
    firstThread_ = 0;
    for (const int thread : clock::currentThreads()) {
        // One that has nothing to wait for may have gone by now, and left others behind it.
        if (gameIsStarting && before.count(thread) == 0) {
            firstThread_ = thread;
            break;
        }
    }
    return {};
}

bool ClientWatch::wait(const std::function<void()>& runFrame) {
    settle();
    if (startsUp_) {
        for (int frame = 0; firstThread_ != 0 && exists(firstThread_); ++frame) {
            if (frame == startFrames) {
                throw ScriptError("the start-up does not end");
            }
            runFrame();
            settle();
        }
        startsUp_ = false;
        return loader::isLoaded(path_);
    }
    for (int frame = 0; frame < leaveFrames && loader::isLoaded(path_); ++frame) {
        runFrame();
        settle();
    }
    return loader::isLoaded(path_);
}

} // namespace sandbox
