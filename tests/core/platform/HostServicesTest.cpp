#include "core/platform/Clipboard.h"
#include "core/platform/Clock.h"
#include "core/platform/Package.h"
#include "core/platform/UiThread.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

PlatformServices platformServices{};

namespace velmor {
namespace {

std::int64_t hostMilliseconds = 1'704'164'645'678;
std::string hostClipboard;
std::thread::id uiThread;

bool runOnOtherThread(void (*task)(void*), void* argument) {
    std::thread thread(task, argument);
    uiThread = thread.get_id();
    thread.join();
    return true;
}

TEST(HostServices, TheHostsOwnServicesComeFirst) {
    platformServices.systemMilliseconds = [] { return hostMilliseconds; };
    platformServices.steadyNanoseconds = [] { return hostMilliseconds * 1'000'000; };
    platformServices.sleepMilliseconds = [](std::uint32_t duration) { hostMilliseconds += duration; };
    platformServices.packageVersion = [](std::uint16_t version[4]) { version[1] = 21, version[2] = 4403; };
    platformServices.setClipboardText = [](const char* text, size_t length) { hostClipboard.assign(text, length); };

    const auto before = systemMilliseconds();
    sleepFor(std::chrono::hours(24)); // the host's clock alone moves
    sleepFor(std::chrono::milliseconds(-5));
    EXPECT_EQ(systemMilliseconds() - before, 86'400'000);
    EXPECT_EQ(steadyNanoseconds(), hostMilliseconds * 1'000'000);
    EXPECT_EQ(packageVersion().minor, 21);
    EXPECT_EQ(packageVersion().build, 4403);
    setClipboardText("copied");
    EXPECT_EQ(hostClipboard, "copied");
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
