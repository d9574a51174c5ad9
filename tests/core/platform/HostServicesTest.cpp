#include "core/platform/UiThread.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

PlatformServices platformServices{};

namespace velmor {
namespace {

std::thread::id uiThread;

bool runOnOtherThread(void (*task)(void*), void* argument) {
    std::thread thread(task, argument);
    uiThread = thread.get_id();
    thread.join();
    return true;
}

TEST(UiThread, TheTaskRunsWhereTheHostSaysAndItsFailureComesBack) {
    struct Case {
        const char* name;
        bool (*dispatcher)(void (*)(void*), void*);
        const std::thread::id& thread;
    };
    const std::thread::id here = std::this_thread::get_id();
    const Case cases[] = {
        {"no dispatcher", nullptr, here},
        {"a dispatcher with a thread of its own", &runOnOtherThread, uiThread},
    };
    for (const auto& [name, dispatcher, thread] : cases) {
        SCOPED_TRACE(name);
        platformServices.runOnUiThread = dispatcher;
        std::thread::id ranOn;
        EXPECT_TRUE(runOnUiThread([&ranOn] { ranOn = std::this_thread::get_id(); }));
        EXPECT_EQ(ranOn, thread);
        EXPECT_THROW(runOnUiThread([] { throw std::runtime_error("from the task"); }), std::runtime_error);
    }
}

TEST(UiThread, OfAGameThatHasEndedNothingIsTouched) {
    platformServices.runOnUiThread = [](void (*)(void*), void*) { return false; };
    EXPECT_FALSE(runOnUiThread([] { ADD_FAILURE() << "the task ran"; }));
}

} // namespace
} // namespace velmor
