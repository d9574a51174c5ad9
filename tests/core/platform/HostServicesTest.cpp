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
        bool elsewhere;
    };
    const Case cases[] = {
        {"no dispatcher", nullptr, false},
        {"a dispatcher that takes no more work", [](void (*)(void*), void*) { return false; }, false},
        {"a dispatcher with a thread of its own", &runOnOtherThread, true},
    };
    for (const auto& [name, dispatcher, elsewhere] : cases) {
        SCOPED_TRACE(name);
        platformServices.runOnUiThread = dispatcher;
        std::thread::id ranOn;
        runOnUiThread([&ranOn] { ranOn = std::this_thread::get_id(); });
        EXPECT_EQ(ranOn, elsewhere ? uiThread : std::this_thread::get_id());
        EXPECT_THROW(runOnUiThread([] { throw std::runtime_error("from the task"); }), std::runtime_error);
    }
}

} // namespace
} // namespace velmor
