#pragma once

#include <atomic>
#include <netdb.h>

/// A name server that doesn't answer. For one file of a program only: it stands in place of the system's look-up in all
/// of that program, and in the libraries that the program loads.
namespace velmor::test {

inline std::atomic<bool> lookingUp{false};
inline std::atomic<bool> lookUpMayEnd{false};

/// From here on nobody is waiting, and nobody is known.
inline void endLookUps() {
    lookUpMayEnd = true;
    lookUpMayEnd.notify_all();
}

} // namespace velmor::test

extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char* /*name*/, const char* /*service*/,
                                                                  const addrinfo* /*hints*/, addrinfo** /*found*/) {
    velmor::test::lookingUp = true;
    velmor::test::lookingUp.notify_all();
    velmor::test::lookUpMayEnd.wait(false);
    return EAI_NONAME;
}
