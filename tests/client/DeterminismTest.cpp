#include "tests/support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace velmor::test {
namespace {

/// What the sandbox answers to `script`, as a program of its own with a new folder for the client.
std::string playInANewProcess(const std::string& script) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "LocalState");
    writeFile(folder / "script", script);
    const std::string command = "LOCALAPPDATA='" + (folder / "LocalState").string() +
                                "' '" SANDBOX_PROGRAM "' --font fixed --client '" VELMOR_LIBRARY "' --script '" +
                                (folder / "script").string() + "'";
    std::FILE* const pipe = popen(command.c_str(), "r");
    std::string answers;
    char buffer[4096];
    for (std::size_t count = 0; (count = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;) {
        answers.append(buffer, count);
    }
    EXPECT_EQ(pclose(pipe), 0);
    return answers;
}

TEST(DeterminismTest, TheSameScriptGetsTheSameAnswersByteForByte) {
    const std::string script = R"(client wait
run 10
world enter
run 37 7
mouse 300 200
key 76 tap
key 87 down
run 40
key 87 up
query frame
query view
query input
screen inventory_screen
run 3
query frame
query controls
key 35 tap
client wait
query chat
query code
quit
)";
    const std::string first = playInANewProcess(script);
    EXPECT_EQ(first.find("\"ok\":false"), std::string::npos) << first;
    EXPECT_NE(first.find("Ejected!"), std::string::npos);
    // Where the process lies in memory differs, and with it the bytes of code; that it is the original does not.
    EXPECT_EQ(first, playInANewProcess(script));
}

} // namespace
} // namespace velmor::test
