#include "tests/client/ThreadLimit.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

namespace {

/// Threads that are still given; the one after the last is refused. Negative: there is no limit (any more).
std::atomic<int> given{-1};
std::atomic<bool> refused{false};

} // namespace

/// In the place of the system's, for the program and for every library in it.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) noexcept {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (given >= 0 && given-- == 0) {
        refused = true;
        return EAGAIN;
    }
    return create(thread, attributes, run, argument);
}

namespace velmor::test {

void refuseThread(int number) {
    refused = false;
    given = number - 1;
}

bool threadWasRefused() {
    return refused;
}

} // namespace velmor::test
