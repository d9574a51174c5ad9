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
mouse turn 33 -7
mouse 300 200
key 76 tap
key 87 down
run 40
key 87 up
query frame
query view
query input
spawn zombie 9 60 12 nameTag="A \"B\"" hurtTime=7
spawn item 8 60 9 item="stone"
set player.onFire true
set level.time 13000
set dimension.rainLevel 0.5
chat hello
screen inventory_screen
mouse click 1
pad stick 1 0.25 -1
run 25 12.5
query frame
query view
query controls
query sent
server play.example.net
run 7
query view
key 35 tap
client wait
query chat
query clipboard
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
