#include "core/Log.h"

#include "tests/support/TempFolder.h"
#include "tests/support/TestHost.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace velmor {
namespace {

TEST(Log, HoldsTheLinesOfOneRun) {
    const test::TempFolder folder;
    const auto file = folder / "logs.txt";
    setenv("TZ", "UTC", 1);
    platformServices.systemMilliseconds = [] { return std::int64_t{1'704'164'645'678}; };
    test::writeFile(file, "the run before\n");

    logLine("before the start");
    startLog(file);
    EXPECT_EQ(test::readFile(file), "");
    logLine("{} is no placeholder");
    EXPECT_EQ(test::readFile(file), "[2024-01-02 03:04:05.678] {} is no placeholder\n");
    stopLog();
    logLine("after the end");
    EXPECT_EQ(test::readFile(file), "[2024-01-02 03:04:05.678] {} is no placeholder\n");
}

TEST(Log, LinesOfManyThreadsStayWhole) {
    const test::TempFolder folder;
    startLog(folder / "logs.txt");
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int line = 0; line < 250; ++line) {
                logLine("0123456789");
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    std::ifstream stream(folder / "logs.txt");
    int whole = 0;
    for (std::string line; std::getline(stream, line);) {
        whole += line.size() == 36 && line.ends_with("] 0123456789") ? 1 : 0;
    }
    EXPECT_EQ(whole, 1000);
}

TEST(Log, ALogThatCannotBeWrittenIsSilent) {
    const test::TempFolder folder;
    test::writeFile(folder / "file", "");
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    for (const auto& file : {folder / "file/logs.txt", folder.path(), std::filesystem::path("/dev/full")}) {
        startLog(file);
        logLine("into nothing");
        stopLog();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout(), "");
}

} // namespace
} // namespace velmor
